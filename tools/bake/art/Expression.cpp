/*
 * Works out the {expressions} in attribute text. Evaluate cuts the attribute at its braces and
 * hands each piece to a Parser, whose rules call one another from the loosest operator, Choice,
 * down to Operand, each consuming text from the front of rest. Values are computed during reading,
 * with no tree in between, so the live flag decides whether a stretch is computed or just read
 * past. Names supplies variables and colours, and CallFunction runs the functions.
 */
#include "bake/art/Expression.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

bool IsWordCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Works an expression out while reading it. The branch that a condition rules out is read and its names are
// checked, but nothing in it is computed.
class Parser {
public:
    Parser(std::string_view text, const Names& names) : rest(text), names(names) {}

    // Text left over after a complete expression is an error, so 1 2 is refused.
    Value Whole()
    {
        Value value = Choice();
        SkipSpaces();
        if (!rest.empty())
            Unexpected();
        return value;
    }

private:
    Value Choice()
    {
        Value condition = Either();
        if (!Take("?"))
            return condition;
        // Both branches are read so that rest ends up past them, the losing one with live switched
        // off. As the last branch is a Choice again, a ? b : c ? d : e groups to the right.
        Value yes = Branch(condition.IsTrue(), &Parser::Choice);
        Expect(":");
        Value no = Branch(!condition.IsTrue(), &Parser::Choice);
        return condition.IsTrue() ? yes : no;
    }

    Value Either()
    {
        Value value = Both();
        while (Take("||") || Take("or")) {
            Value other = Branch(!value.IsTrue(), &Parser::Both);
            // The result is an operand, not a truth value: the left one if it counts as true, else
            // the right one.
            value = value.IsTrue() ? value : other;
        }
        return value;
    }

    Value Both()
    {
        Value value = Comparison();
        while (Take("&&") || Take("and")) {
            Value other = Branch(value.IsTrue(), &Parser::Comparison);
            value = value.IsTrue() ? other : value;
        }
        return value;
    }

    Value Comparison()
    {
        Value left = Sum();
        // Two-character tokens are tried before < and >, or <= would be taken as < and leave its =
        // behind. One comparison is read at most, so a < b < c ends in an error.
        if (Take("=="))
            return left == Sum();
        if (Take("!="))
            return left != Sum();
        if (Take("<="))
            return Number(left) <= Number(Sum());
        if (Take(">="))
            return Number(left) >= Number(Sum());
        if (Take("<"))
            return Number(left) < Number(Sum());
        if (Take(">"))
            return Number(left) > Number(Sum());
        return left;
    }

    Value Sum()
    {
        // Operators apply from the left, so 10 - 3 - 2 is 5. A lone operand is not converted to a
        // number, which lets text and colours pass through unchanged.
        for (Value value = Product();;) {
            if (Take("+"))
                value = Number(value) + Number(Product());
            else if (Take("-"))
                value = Number(value) - Number(Product());
            else
                return value;
        }
    }

    Value Product()
    {
        for (Value value = Operand();;) {
            if (Take("*"))
                value = Number(value) * Number(Operand());
            else if (Take("/"))
                value = Number(value) / Number(Operand());
            else if (Take("%")) {
                const double divisor = Number(Operand());
                // Rounding the quotient down gives the result the divisor's sign: -30 % 360 is -30
                // - 360 * -1 = 330.
                value = Number(value) - divisor * std::floor(Number(value) / divisor);
            } else
                return value;
        }
    }

    Value Operand()
    {
        if (Take("-"))
            return -Number(Operand());
        // Binds to the next operand alone: not a == b compares (not a) with b.
        if (Take("!") || Take("not"))
            return !Operand().IsTrue();
        if (Take("(")) {
            Value value = Choice();
            Expect(")");
            return value;
        }
        if (Take("#"))
            return "#" + Word();
        if (Take("'")) {
            // Without a closing quote this takes all that is left, and the Expect below then
            // fails.
            const std::string text(rest.substr(0, rest.find('\'')));
            rest.remove_prefix(text.size());
            Expect("'");
            return text;
        }
        if (!rest.empty() && std::isalpha(static_cast<unsigned char>(rest[0])))
            return Named(Word());
        double number = 0;
        // A leading letter was handled above, so from_chars cannot read inf or nan as a number
        // here.
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc())
            Unexpected();
        rest.remove_prefix(end - rest.data());
        return number;
    }

    Value Named(const std::string& name)
    {
        if (Take("(")) {
            std::vector<Value> arguments;
            while (!Take(")")) {
                if (!arguments.empty())
                    Expect(",");
                arguments.push_back(Choice());
            }
            // Arguments are read either way to move past them, but only a live call reaches
            // CallFunction, which checks the name and the number of arguments.
            return live ? CallFunction(name, arguments, names) : Value();
        }
        if (name == "true" || name == "false" || name == "none")
            return name;
        // Variables come before colours, so a parameter hides a palette colour of the same name.
        if (std::optional<Value> value = names.Variable(name))
            return *value;
        if (std::optional<std::string> colour = names.PaletteColour(name))
            return *colour;
        throw std::invalid_argument("unknown name '" + name + "'");
    }

    Value Branch(bool taken, Value (Parser::*rule)())
    {
        // A branch inside a ruled-out branch stays ruled out, whatever its own condition gives.
        const bool wasLive = std::exchange(live, live && taken);
        Value value = (this->*rule)();
        live = wasLive;
        return value;
    }

    // In a ruled-out branch an operand may not be a number, for instance the default Value of a
    // skipped call. Using 1 avoids the conversion and keeps divisors from being zero.
    double Number(const Value& value) const { return live ? value.Number() : 1; }

    std::string Word()
    {
        std::string word;
        for (; !rest.empty() && IsWordCharacter(rest[0]); rest.remove_prefix(1))
            word += rest[0];
        return word;
    }

    // find_first_not_of gives npos when nothing but spaces is left, and remove_prefix must not go
    // past the end.
    void SkipSpaces() { rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size())); }

    bool Take(std::string_view token)
    {
        SkipSpaces();
        // A token made of letters has to end where the word does: or matches in a or b, but not at
        // the start of orange.
        if (!rest.starts_with(token) ||
            (IsWordCharacter(token[0]) && rest.size() > token.size() && IsWordCharacter(rest[token.size()])))
            return false;
        rest.remove_prefix(token.size());
        return true;
    }

    void Expect(const std::string& token)
    {
        if (!Take(token))
            throw std::invalid_argument("expected '" + token + "'");
    }

    [[noreturn]] void Unexpected() const
    {
        throw std::invalid_argument(rest.empty() ? "the expression ends early"
                                                 : "unexpected '" + std::string(rest) + "'");
    }

    // The unread text, shortened from the front as tokens are taken. It is a view, so the caller's
    // text must outlive the parser.
    std::string_view rest;
    const Names& names;
    bool live = true;
};

} // namespace

Value Evaluate(std::string_view attribute, const Names& names)
{
    // An attribute that is a single expression returns its Value as it is, while anything around
    // the braces makes the result text: {2} stays a number, {2}px does not.
    if (attribute.starts_with('{') && attribute.find('}') == attribute.size() - 1)
        return Parser(attribute.substr(1, attribute.size() - 2), names).Whole();

    std::string text;
    for (size_t open; (open = attribute.find('{')) != std::string_view::npos;) {
        // The first closing brace ends the expression, even one inside quoted text.
        const size_t close = attribute.find('}', open);
        if (close == std::string_view::npos)
            throw std::invalid_argument("expected '}'");
        text += attribute.substr(0, open);
        const std::string value = Parser(attribute.substr(open + 1, close - open - 1), names).Whole().Text();
        // In path data, "-{x}" with a negative x would otherwise give "--3".
        if (text.ends_with('-') && value.starts_with('-'))
            text.replace(text.size() - 1, 1, " " + value.substr(1));
        else
            text += value;
        attribute.remove_prefix(close + 1);
    }
    return text.append(attribute);
}
