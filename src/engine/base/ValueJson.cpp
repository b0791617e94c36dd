/*
 * Builds a Value tree directly from the events of the JSON parser. `open` is the stack of
 * containers still being filled: Add puts a value into the innermost one, or into the root when
 * there is none, and Close pops it. A member's key arrives before its value and waits in
 * `nextKey`. Errors leave as a DataError thrown from within the callbacks.
 */
#include "engine/base/Value.h"

#include <nlohmann/json.hpp>

namespace {

// Deep enough for any record, and shallow enough that a hostile answer cannot exhaust the stack.
constexpr size_t maxDepth = 64;

class ValueBuilder : public nlohmann::json_sax<nlohmann::ordered_json> {
public:
    explicit ValueBuilder(const std::string& file) { root.file = std::make_shared<const std::string>(file); }

    bool null() override { return Add(Value::Kind::Null); }
    // Becomes the same scalar as the quoted text "true" would.
    bool boolean(bool value) override { return Add(Value::Kind::Scalar, value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return Add(Value::Kind::Scalar, std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Add(Value::Kind::Scalar, std::to_string(value)); }
    // Keeps the digits as written, not the rounded double. An integer too large for 64 bits
    // arrives here as well.
    bool number_float(number_float_t, const string_t& text) override { return Add(Value::Kind::Scalar, text); }
    bool string(string_t& text) override { return Add(Value::Kind::Scalar, std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Add(Value::Kind::Map); }
    bool start_array(size_t) override { return Add(Value::Kind::List); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& text) override
    {
        nextKey = std::move(text);
        return true;
    }

    bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception&) override
    {
        // The library's own message quotes the input, which may hold anything.
        root.Fail({}, "malformed JSON at byte " + std::to_string(position));
    }

    Value root;

private:
    bool Add(Value::Kind kind, std::string text = {})
    {
        // The pointers in `open` stay valid: only the innermost container grows, so only items
        // that are already closed can move.
        Value& value = open.empty() ? root : open.back()->items.emplace_back();
        value.kind = kind;
        // Emptied once used, so that list items get no key: in {"a":[1]} the list takes "a" and
        // the 1 takes "".
        value.key = std::exchange(nextKey, {});
        value.text = std::move(text);
        // All values share one string. The line stays 0, so messages name the file alone.
        value.file = root.file;
        if (value.IsList() || value.IsMap())
            open.push_back(&value);
        // Counts the container just opened: 64 levels pass and the 65th throws.
        if (open.size() > maxDepth)
            root.Fail({}, "JSON nested too deeply");
        return true;
    }

    bool Close()
    {
        open.pop_back();
        return true;
    }

    std::vector<Value*> open;
    std::string nextKey;
};

} // namespace

Value Value::ParseJson(std::string_view text, const std::string& file)
{
    ValueBuilder builder(file);
    // The result can be ignored, since malformed text throws from parse_error.
    nlohmann::ordered_json::sax_parse(text, &builder);
    return std::move(builder.root);
}
