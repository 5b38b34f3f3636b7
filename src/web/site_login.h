#pragma once
// The login to a site that serves element files only to its members: the login page
// is loaded, the fields "identity" and "password" of its first form are filled and the
// form is submitted; the session keeps the cookies the site sets for the rest of the run.

#include "http_session.h"

#include <atomic>
#include <string>

namespace orv::web {

enum class LoginResult {
    LoggedIn,
    MissingCredentials, // no user name or password to fill in
    Rejected,           // the site said "Incorrect", or showed its login form again
    Failed,             // the page could not be loaded, had no login form, or was an error page
    Cancelled
};

struct LoginOutcome {
    LoginResult result = LoginResult::Failed;
    std::string detail; // why it failed, in English
};

LoginOutcome logIn(HttpSession& session, const std::string& loginUrl, const std::string& user,
                   const std::string& password, const std::atomic<bool>* cancel = nullptr);

// A login address that is set: not empty and not "http://" alone.
bool loginAddressSet(const std::string& loginUrl);

} // namespace orv::web
