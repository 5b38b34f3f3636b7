#include "omm_json_reader.h"

#include "trimmed.h"

#include <nlohmann/json.hpp>

namespace orv {

namespace {

// OMM objects are flat; anything deeper is not an element file.
constexpr int maxDepth = 16;

// Collects the scalar values of the objects of the top-level array (or of the top-level
// object). Returning false stops the parser.
class OmmJsonHandler : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit OmmJsonHandler(OmmObjects& result) : result_(result) {}

    bool null() override { return scalar({}, false); }
    bool boolean(bool value) override { return scalar(value ? "true" : "false", true); }
    bool number_integer(number_integer_t value) override { return scalar(std::to_string(value), true); }
    bool number_unsigned(number_unsigned_t value) override { return scalar(std::to_string(value), true); }
    bool number_float(number_float_t, const string_t& text) override { return scalar(text, true); }
    bool string(string_t& value) override { return scalar(value, true); }
    bool binary(binary_t&) override { return false; }
    bool key(string_t& name) override {
        key_ = name;
        return true;
    }
    bool start_object(std::size_t) override {
        if (++depth_ > maxDepth) return false;
        if (depth_ == objectDepth()) object_ = OmmObject{};
        return true;
    }
    bool end_object() override {
        if (depth_-- == objectDepth()) {
            if (result_.objects.size() == maxElementFileObjects) {
                result_.tooMany = true;
                return false;
            }
            result_.objects.push_back(std::move(object_));
        }
        return true;
    }
    bool start_array(std::size_t) override {
        if (depth_ == 0) topArray_ = true;
        return ++depth_ <= maxDepth;
    }
    bool end_array() override {
        --depth_;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    int objectDepth() const { return topArray_ ? 2 : 1; }
    bool scalar(const std::string& text, bool present) {
        if (present && depth_ == objectDepth()) object_.add(key_, trimmed(text, Blanks::Whitespace));
        return true;
    }

    OmmObjects& result_;
    OmmObject object_;
    std::string key_;
    int depth_ = 0;
    bool topArray_ = false;
};

} // namespace

OmmObjects readOmmJson(std::string_view bytes) {
    OmmObjects result;
    OmmJsonHandler handler(result);
    nlohmann::json::sax_parse(bytes.begin(), bytes.end(), &handler, nlohmann::json::input_format_t::json,
                              false);
    return result;
}

} // namespace orv
