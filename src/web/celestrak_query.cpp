#include "celestrak_query.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace orv::web {

namespace {

const char* parameterOf(CelestrakQuery kind) {
    switch (kind) {
    case CelestrakQuery::Group:
        return "GROUP";
    case CelestrakQuery::CatalogNumber:
        return "CATNR";
    case CelestrakQuery::Name:
        return "NAME";
    }
    return "GROUP";
}

bool allOf(const std::string& text, int (*accepted)(int)) {
    return std::all_of(text.begin(), text.end(), [accepted](unsigned char c) { return accepted(c) != 0; });
}

int groupCharacter(int c) {
    return std::isalnum(c) || c == '-';
}

std::string escaped(const std::string& text) {
    char* out = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
    std::string result = out ? out : "";
    curl_free(out);
    return result;
}

std::string unescaped(const std::string& text) {
    int length = 0;
    char* out = curl_easy_unescape(nullptr, text.c_str(), static_cast<int>(text.size()), &length);
    std::string result = out ? std::string(out, static_cast<std::size_t>(length)) : "";
    curl_free(out);
    // A "+" in a query is a space.
    std::replace(result.begin(), result.end(), '+', ' ');
    return result;
}

} // namespace

std::string celestrakAddress(CelestrakQuery kind, const std::string& value, const std::string& format) {
    if (value.empty() || format.empty() || !allOf(format, groupCharacter)) return {};
    if (kind == CelestrakQuery::Group && !allOf(value, groupCharacter)) return {};
    if (kind == CelestrakQuery::CatalogNumber && !allOf(value, [](int c) { return std::isdigit(c); }))
        return {};
    return std::string(celestrakQueryBase) + "?" + parameterOf(kind) + "=" + escaped(value) +
           "&FORMAT=" + format;
}

std::optional<CelestrakSource> celestrakSource(const std::string& url) {
    const std::string base = celestrakQueryBase;
    if (url.rfind(base + "?", 0) != 0) return std::nullopt;
    CelestrakSource source;
    bool found = false;
    std::string query = url.substr(base.size() + 1);
    while (!query.empty()) {
        const std::size_t end = query.find('&');
        const std::string pair = query.substr(0, end);
        query = end == std::string::npos ? std::string() : query.substr(end + 1);
        const std::size_t equal = pair.find('=');
        if (equal == std::string::npos) return std::nullopt;
        const std::string name = pair.substr(0, equal);
        const std::string value = unescaped(pair.substr(equal + 1));
        if (name == "FORMAT") {
            source.format = value;
            continue;
        }
        const CelestrakQuery kinds[] = {CelestrakQuery::Group, CelestrakQuery::CatalogNumber,
                                        CelestrakQuery::Name};
        const auto kind = std::find_if(std::begin(kinds), std::end(kinds),
                                       [&](CelestrakQuery k) { return name == parameterOf(k); });
        if (kind == std::end(kinds) || found) return std::nullopt;
        source.kind = *kind;
        source.value = value;
        found = true;
    }
    if (!found || source.format.empty()) return std::nullopt;
    return source;
}

} // namespace orv::web
