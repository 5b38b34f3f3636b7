// Linked into every test program: before anything else runs, the program gets a home of its
// own (HOME and the XDG folders in a fresh temporary folder, removed at exit), the UTC time
// zone, the C locale and the DejaVu fonts alone. Nothing a test writes reaches the user's folders, and
// nothing the machine's user, zone or language holds changes a result. A test that needs another zone or
// locale sets it itself. Programs the tests start inherit the same surroundings.

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

class IsolatedHome {
public:
    IsolatedHome() {
        std::error_code error;
        const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
        std::string pattern =
            (error ? std::filesystem::path("/tmp") : temporary) / "orvantis-test-home-XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            std::perror("orvantis test: no temporary home");
            std::abort();
        }
        root_ = pattern;
        ::setenv("HOME", root_.c_str(), 1);
        const std::pair<const char*, const char*> folders[] = {{"XDG_CONFIG_HOME", ".config"},
                                                               {"XDG_DATA_HOME", ".local/share"},
                                                               {"XDG_CACHE_HOME", ".cache"},
                                                               {"XDG_STATE_HOME", ".local/state"}};
        for (const auto& [variable, folder] : folders) {
            const std::filesystem::path path = root_ / folder;
            std::filesystem::create_directories(path, error);
            ::setenv(variable, path.c_str(), 1);
        }
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        ::setenv("LC_ALL", "C.UTF-8", 1);
        ::unsetenv("LANGUAGE");
        ::setenv("FONTCONFIG_FILE", ORVANTIS_TEST_FONTS, 1);
    }
    ~IsolatedHome() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    IsolatedHome(const IsolatedHome&) = delete;
    IsolatedHome& operator=(const IsolatedHome&) = delete;

private:
    std::filesystem::path root_;
};

const IsolatedHome isolatedHome;

} // namespace
