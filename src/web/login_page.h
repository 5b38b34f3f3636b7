#pragma once
// Reading a site's login page: its visible text, searched for the words that tell
// how a login went, and its first form with the fields a browser would submit.

#include "http_session.h"

#include <optional>
#include <string>

namespace orv::web {

// The page without its tags, scripts and styles, the common entities decoded.
std::string pageText(const std::string& html);

struct LoginForm {
    std::string action; // as written in the page; empty means the page itself
    bool usePost = false;
    FormFields fields; // every field a submission carries, in page order
    bool hasIdentity = false;
    bool hasPassword = false;
};

// The first form of the page with the element of id "identity" set to user and the one
// of id "password" set to password; nullopt when the page has no form.
std::optional<LoginForm> fillFirstForm(const std::string& html, const std::string& user,
                                       const std::string& password);

} // namespace orv::web
