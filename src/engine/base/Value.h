#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Something is wrong in a file or an answer. The message starts with the file and line, where those are known.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A piece of parsed JSON or YAML that remembers where it was written. Scalars stay text until a field reads them.
struct Value {
    enum class Kind { Null, Scalar, List, Map };

    // Both throw DataError. `file` only names the source in messages.
    static Value ParseJson(std::string_view text, const std::string& file = {});
    static Value ParseYaml(std::string_view text, const std::string& file);

    // A scalar that reports errors at the place of another value.
    static Value Scalar(std::string text, const Value& place);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    // The member of a map, or null.
    const Value* Find(std::string_view memberKey) const;
    Value* Find(std::string_view memberKey);

    // "file:line", or as much of it as is known.
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view field, std::string_view what) const;

    Kind kind = Kind::Null;
    // The name under which it stands in its map.
    std::string key;
    std::string text;
    // The items of a list or the members of a map, in the order written.
    std::vector<Value> items;
    std::shared_ptr<const std::string> file;
    int line = 0;
};
