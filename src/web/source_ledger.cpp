/*
 * Keeps a map from each address to its SourceRecord in memory and stores it as tab-separated
 * lines. load replaces the map with what the file holds and skips lines it cannot read; record and
 * setRecord read and change the map; save writes every address back in map order through a
 * temporary file.
 */
#include "source_ledger.h"

#include "data/text_file.h"

#include <charconv>
#include <vector>

namespace orv::web {

namespace {

// One line per address: address, last request, error status, ETag, Last-Modified,
// separated by tabs (none of them may hold one).
constexpr char separator = '\t';

// Every separator starts a new field, empty ones included: "a\t\tb\t" gives four fields, the last
// one empty.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(separator, start);
        parts.push_back(line.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

template <class T> bool readNumber(const std::string& text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number, so "12x" or an empty field is refused.
    return error == std::errc() && end == text.data() + text.size();
}

bool clean(const std::string& text) {
    for (char c : text)
        if (c == separator || c == '\r' || c == '\n') return false;
    return true;
}

} // namespace

SourceLedger::SourceLedger(std::filesystem::path file) : file_(std::move(file)) {}

void SourceLedger::load() {
    records_.clear();
    const auto lines = data::readTextLines(file_);
    if (!lines) return;
    for (const std::string& line : *lines) {
        const auto parts = fields(line);
        SourceRecord record;
        // A line needs exactly five fields with an address and two numbers; any other line is
        // skipped, and a repeated address keeps its last line.
        if (parts.size() != 5 || parts[0].empty() || !readNumber(parts[1], record.lastRequestUnix) ||
            !readNumber(parts[2], record.errorStatus))
            continue;
        record.etag = parts[3];
        record.lastModified = parts[4];
        records_[parts[0]] = record;
    }
}

bool SourceLedger::save() const {
    std::vector<std::string> lines;
    for (const auto& [url, r] : records_) {
        // An address holding a tab or line break would split its line, so it is not written and is
        // gone after the next load.
        if (!clean(url)) continue;
        // Validators that cannot be kept only cost the next download its condition.
        const bool validators = clean(r.etag) && clean(r.lastModified);
        lines.push_back(url + separator + std::to_string(r.lastRequestUnix) + separator +
                        std::to_string(r.errorStatus) + separator + (validators ? r.etag : "") + separator +
                        (validators ? r.lastModified : ""));
    }
    std::filesystem::path temporary = file_;
    temporary += ".tmp";
    return data::replaceFileAtomically(file_, temporary, lines);
}

SourceRecord SourceLedger::record(const std::string& url) const {
    const auto found = records_.find(url);
    return found == records_.end() ? SourceRecord{} : found->second;
}

void SourceLedger::setRecord(const std::string& url, const SourceRecord& record) {
    records_[url] = record;
}

} // namespace orv::web
