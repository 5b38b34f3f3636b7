// Any bytes as a site's login page: its text and its first form are read without fault
// and in time linear in the page, and the user and password go only into the fields
// that carry the ids named for them.
#include "web/login_page.h"

#include <cstdint>
#include <string>

using namespace orv::web;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    (void)pageText(bytes);
    // Bytes no entity decodes to, so only the filling can put them in a field.
    const std::string user = "\x01u\x02";
    const std::string password = "\x03p\x04";
    if (bytes.find('\x01') != std::string::npos || bytes.find('\x03') != std::string::npos) return 0;
    const auto form = fillFirstForm(bytes, user, password);
    if (!form) return 0;
    for (const auto& [name, value] : form->fields) {
        if (value == password && !form->hasPassword) __builtin_trap();
        if (value == user && !form->hasIdentity) __builtin_trap();
        if (name.empty()) __builtin_trap();
    }
    return 0;
}
