/*
 * Reads HTML with a small hand-made scanner instead of a parser. readTag turns the text from one
 * "<" to its ">" into a lower-case name and a map of decoded attributes. pageText walks the page
 * tag by tag, keeps the text between tags, drops script and style bodies and decodes entities only
 * at the end. fillFirstForm finds the first "<form", reads each tag up to the first "</form" and
 * builds the submission a browser would send, with the identity and password fields filled in.
 */
#include "login_page.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace orv::web {

namespace {

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Decodes in a single pass from left to right, so a decoded '&' is never read again: "&amp;lt;"
// gives "&lt;", not "<". An '&' that starts none of the listed entities is kept as it is.
std::string decodeEntities(const std::string& text) {
    static const std::pair<const char*, const char*> entities[] = {
        {"&amp;", "&"}, {"&lt;", "<"},   {"&gt;", ">"},  {"&quot;", "\""},
        {"&#39;", "'"}, {"&apos;", "'"}, {"&nbsp;", " "}};
    std::string decoded;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        if (text[i] == '&') {
            for (const auto& [entity, character] : entities) {
                const std::string name = entity;
                if (text.compare(i, name.size(), name) == 0) {
                    decoded += character;
                    i += name.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) decoded += text[i++];
    }
    return decoded;
}

// One tag: its lower-case name and its attributes (names lower-case, values decoded).
struct Tag {
    std::string name;
    std::map<std::string, std::string> attributes;
    // Stays npos when the text ends before the tag's '>' or inside an unclosed quoted value;
    // callers take that as the end of what they can read.
    std::size_t end = std::string::npos; // just after ">"
};

Tag readTag(const std::string& html, std::size_t open) {
    Tag tag;
    std::size_t i = open + 1;
    const auto isNameChar = [](char c) {
        // The '/' makes a closing tag read as a name such as "/form", so it never matches "input"
        // or "script".
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' || c == '/';
    };
    while (i < html.size() && isNameChar(html[i]))
        tag.name += static_cast<char>(std::tolower(html[i++]));
    while (i < html.size() && html[i] != '>') {
        if (std::isspace(static_cast<unsigned char>(html[i])) || html[i] == '/') {
            ++i;
            continue;
        }
        std::string name;
        while (i < html.size() && !std::isspace(static_cast<unsigned char>(html[i])) && html[i] != '=' &&
               html[i] != '>')
            name += static_cast<char>(std::tolower(html[i++]));
        while (i < html.size() && std::isspace(static_cast<unsigned char>(html[i])))
            ++i;
        std::string value;
        if (i < html.size() && html[i] == '=') {
            ++i;
            while (i < html.size() && std::isspace(static_cast<unsigned char>(html[i])))
                ++i;
            if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
                const char quote = html[i++];
                const std::size_t close = html.find(quote, i);
                // Without the closing quote the rest of the page would become the value, so
                // reading stops here and end stays npos.
                if (close == std::string::npos) break;
                value = html.substr(i, close - i);
                i = close + 1;
            } else {
                while (i < html.size() && !std::isspace(static_cast<unsigned char>(html[i])) &&
                       html[i] != '>')
                    value += html[i++];
            }
        }
        // emplace keeps the first of repeated attributes, and an attribute written without '='
        // gets an empty value.
        if (!name.empty()) tag.attributes.emplace(name, decodeEntities(value));
    }
    if (i < html.size()) tag.end = i + 1;
    return tag;
}

std::string attribute(const Tag& tag, const std::string& name) {
    const auto found = tag.attributes.find(name);
    return found == tag.attributes.end() ? std::string() : found->second;
}

} // namespace

std::string pageText(const std::string& html) {
    std::string text;
    const std::string lowered = lower(html);
    for (std::size_t i = 0; i < html.size();) {
        if (html[i] != '<') {
            const std::size_t next = html.find('<', i);
            text += html.substr(i, next == std::string::npos ? std::string::npos : next - i);
            i = next == std::string::npos ? html.size() : next;
            continue;
        }
        const Tag tag = readTag(html, i);
        // Text after an unclosed tag is dropped; what was gathered before it is still returned.
        if (tag.end == std::string::npos) break;
        i = tag.end;
        // Scripts and styles are not part of what the page shows.
        if (tag.name == "script" || tag.name == "style") {
            // The search starts after the opening tag in the lower-cased copy, whose offsets match
            // html; without a closing tag the rest of the page is skipped.
            const std::size_t close = lowered.find("</" + tag.name, i);
            i = close == std::string::npos ? html.size() : close;
        } else {
            // Each other tag becomes a space so that words of neighbouring elements stay apart:
            // "<td>a</td><td>b</td>" gives " a  b ".
            text += ' ';
        }
    }
    // Entities are decoded only after the tags are gone, so "&lt;b&gt;" in the text becomes "<b>"
    // instead of being read as a tag.
    return decodeEntities(text);
}

std::optional<LoginForm> fillFirstForm(const std::string& html, const std::string& user,
                                       const std::string& password) {
    const std::string lowered = lower(html);
    const std::size_t formStart = lowered.find("<form");
    if (formStart == std::string::npos) return std::nullopt;
    const Tag formTag = readTag(html, formStart);
    if (formTag.end == std::string::npos) return std::nullopt;
    std::size_t formEnd = lowered.find("</form", formTag.end);
    if (formEnd == std::string::npos) formEnd = html.size();

    LoginForm form;
    form.action = attribute(formTag, "action");
    form.usePost = lower(attribute(formTag, "method")) == "post";
    // Each tag is read once, from its "<" to its ">": a "<" inside a tag is part of it, and
    // a tag never closed ends the form. (Reading again from every "<" took time in the
    // square of the page's size.)
    for (std::size_t i = lowered.find('<', formTag.end); i < formEnd;) {
        const Tag tag = readTag(html, i);
        if (tag.end == std::string::npos) break;
        // When no further '<' exists, find gives npos, which is past formEnd and ends the loop.
        i = lowered.find('<', tag.end);
        if (tag.name != "input" && tag.name != "textarea") continue;
        const std::string id = attribute(tag, "id");
        const std::string name = attribute(tag, "name");
        const std::string type = lower(attribute(tag, "type"));
        std::string value = attribute(tag, "value");
        // The ids are compared exactly, so "Identity" is not found. The flags are set before the
        // name test below, so a field with the id but no name counts as found while it is left out
        // of the submission.
        if (id == "identity") {
            value = user;
            form.hasIdentity = true;
        } else if (id == "password") {
            value = password;
            form.hasPassword = true;
        }
        // A form submitted by a script carries no button, and boxes only when ticked.
        if (name.empty() || type == "submit" || type == "button" || type == "image" || type == "reset" ||
            type == "file")
            continue;
        // A box counts as ticked by the presence of "checked", whatever its value.
        if ((type == "checkbox" || type == "radio") && !tag.attributes.count("checked")) continue;
        form.fields.emplace_back(name, value);
    }
    return form;
}

} // namespace orv::web
