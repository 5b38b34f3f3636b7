#include "omm_xml_reader.h"

#include "trimmed.h"

#include <expat.h>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

// ndm > omm > body > segment > data > meanElements > field, with room to spare.
constexpr int maxDepth = 16;
// No OMM value is longer; the rest of a longer text (a long comment) is not kept.
constexpr std::size_t maxValueLength = 256;

struct XmlReading {
    XML_Parser parser = nullptr;
    OmmObjects& result;
    OmmObject object;
    std::string text;
    int depth = 0;
    int ommDepth = 0; // depth of the open <omm>, 0 when none

    void stop() { XML_StopParser(parser, XML_FALSE); }
};

// The name without its namespace prefix ("ndm:omm" is "omm").
std::string_view localName(const XML_Char* name) {
    std::string_view view(name);
    const std::size_t colon = view.rfind(':');
    return colon == std::string_view::npos ? view : view.substr(colon + 1);
}

void XMLCALL startElement(void* data, const XML_Char* name, const XML_Char**) {
    auto& r = *static_cast<XmlReading*>(data);
    if (++r.depth > maxDepth) return r.stop();
    r.text.clear();
    if (r.ommDepth == 0 && localName(name) == "omm") {
        r.ommDepth = r.depth;
        r.object = OmmObject{};
    }
}

void XMLCALL endElement(void* data, const XML_Char* name) {
    auto& r = *static_cast<XmlReading*>(data);
    if (r.ommDepth != 0 && r.depth == r.ommDepth) {
        r.ommDepth = 0;
        if (r.result.objects.size() == maxElementFileObjects) {
            r.result.tooMany = true;
            return r.stop();
        }
        r.result.objects.push_back(std::move(r.object));
    } else if (r.ommDepth != 0) {
        std::string value = trimmed(r.text, Blanks::Whitespace);
        if (!value.empty()) r.object.add(std::string(localName(name)), std::move(value));
    }
    r.text.clear();
    --r.depth;
}

void XMLCALL characters(void* data, const XML_Char* text, int length) {
    auto& r = *static_cast<XmlReading*>(data);
    const std::size_t room = maxValueLength - std::min(r.text.size(), maxValueLength);
    r.text.append(text, std::min(room, static_cast<std::size_t>(length)));
}

// OMM needs no entity of its own: any declaration is refused before it can be used.
void XMLCALL entityDeclaration(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                               const XML_Char*, const XML_Char*, const XML_Char*) {
    static_cast<XmlReading*>(data)->stop();
}

} // namespace

OmmObjects readOmmXml(std::string_view bytes) {
    OmmObjects result;
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                              &XML_ParserFree);
    if (!parser) return result;
    XmlReading reading{parser.get(), result, {}, {}, 0, 0};
    XML_SetUserData(parser.get(), &reading);
    XML_SetElementHandler(parser.get(), startElement, endElement);
    XML_SetCharacterDataHandler(parser.get(), characters);
    XML_SetEntityDeclHandler(parser.get(), entityDeclaration);
    XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);
    XML_Parse(parser.get(), bytes.data(), static_cast<int>(bytes.size()), XML_TRUE);
    return result;
}

} // namespace orv
