/*
 * Logs in to a members-only site by reading the words of the pages it answers with. logIn loads
 * the login page, fills its first form through fillFirstForm, submits it on the same session and
 * then judges the answer by its words, by whether the form appears again and finally by the
 * session's cookies. Each test returns at once, so their order decides the result.
 */
#include "site_login.h"

#include "login_page.h"

#include <QtGlobal>

namespace orv::web {

namespace {

bool contains(const std::string& text, const std::string& word) {
    return text.find(word) != std::string::npos;
}

// The words of a page telling that the site answered with an error.
bool errorPage(const std::string& text) {
    // Matched case-sensitively anywhere in the page text.
    for (const char* word : {"error", "not found", "Page", "diagnose", "404"})
        if (contains(text, word)) return true;
    return false;
}

LoginOutcome transferFailure(const HttpResponse& response) {
    // A transfer ended by the cancel flag is reported as Cancelled and every other failure as
    // Failed, both carrying the session's error text.
    if (response.cancelled) return {LoginResult::Cancelled, response.error};
    return {LoginResult::Failed, response.error};
}

} // namespace

bool loginAddressSet(const std::string& loginUrl) {
    return !loginUrl.empty() && loginUrl != "http://";
}

LoginOutcome logIn(HttpSession& session, const std::string& loginUrl, const std::string& user,
                   const std::string& password, const std::atomic<bool>* cancel) {
    if (user.empty() || password.empty())
        return {LoginResult::MissingCredentials,
                QT_TRANSLATE_NOOP("ElementDownloadWindow", "the login needs a user name and a password")};
    const HttpResponse loginPage = session.get(loginUrl, {}, cancel);
    if (!loginPage.ok) return transferFailure(loginPage);
    const std::string text = pageText(loginPage.body);
    // Tested before the form is read, so a page already saying "Incorrect" ends as Rejected with
    // nothing submitted.
    if (contains(text, "Incorrect"))
        return {LoginResult::Rejected,
                QT_TRANSLATE_NOOP("ElementDownloadWindow", "the site refused the login")};

    const auto form = fillFirstForm(loginPage.body, user, password);
    if (!form || !form->hasIdentity || !form->hasPassword) {
        // Already logged in from an earlier visit in this run.
        if (contains(text, user) && contains(text, "Welcome")) return {LoginResult::LoggedIn, {}};
        return {LoginResult::Failed,
                QT_TRANSLATE_NOOP("ElementDownloadWindow",
                                  "the login page has no field \"identity\" and \"password\"")};
    }
    // Resolved against the address reached after redirects, so a relative action is taken from
    // where the page really came from.
    const std::string action = resolveAddress(loginPage.effectiveUrl, form->action);
    const HttpResponse answer = session.submitForm(action, form->fields, form->usePost, cancel);
    if (!answer.ok) return transferFailure(answer);

    const std::string answerText = pageText(answer.body);
    if (contains(answerText, "Incorrect"))
        return {LoginResult::Rejected,
                QT_TRANSLATE_NOOP("ElementDownloadWindow", "the site refused the login")};
    // Success needs both the user's name and "Welcome" on the answer page, and it is tested before
    // looking for the login form again.
    if (contains(answerText, user) && contains(answerText, "Welcome")) return {LoginResult::LoggedIn, {}};
    const auto again = fillFirstForm(answer.body, user, password);
    if (again && again->hasIdentity && again->hasPassword)
        return {LoginResult::Rejected,
                QT_TRANSLATE_NOOP("ElementDownloadWindow", "the site showed its login form again")};
    // Only reached when the answer shows neither the welcome nor the login form.
    if (errorPage(answerText))
        return {LoginResult::Failed,
                QT_TRANSLATE_NOOP("ElementDownloadWindow", "the site answered with an error page")};
    // No words to go by: the cookies the site set tell that the login went through.
    if (session.hasCookies()) return {LoginResult::LoggedIn, {}};
    return {LoginResult::Failed, QT_TRANSLATE_NOOP("ElementDownloadWindow", "the site set no cookie")};
}

} // namespace orv::web
