#pragma once
// What the program remembers of each download address between runs: when it last asked
// it, the validators of the file it got (ETag, Last-Modified) and the error answer that
// stops automatic downloads from it. Kept in a small text file of the program's folder,
// rewritten through a temporary file; an unreadable line is forgotten, never fatal.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace orv::web {

inline constexpr const char* sourceLedgerFileName = "Orvantis.sources";

struct SourceRecord {
    std::int64_t lastRequestUnix = 0; // the last request to the address (seconds, UTC); 0: never
    std::string etag;                 // validators of the last file received
    std::string lastModified;
    // The error answer of the last request that blocks automatic downloads until the user
    // asks: an HTTP status, or htmlAnswer for a page where elements were expected; 0: none.
    long errorStatus = 0;
};

inline constexpr long htmlAnswer = -1;

class SourceLedger {
public:
    explicit SourceLedger(std::filesystem::path file);

    // Reads the file again (a missing file is an empty ledger).
    void load();
    // False when the file could not be written (the records stay in memory).
    bool save() const;

    SourceRecord record(const std::string& url) const;
    void setRecord(const std::string& url, const SourceRecord& record);
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    std::map<std::string, SourceRecord> records_;
};

} // namespace orv::web
