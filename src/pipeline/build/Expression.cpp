/*
 * Reads an expression and works it out in the same pass, without building a tree. Evaluate makes a
 * Parser for one text; its methods call each other from the loosest operator, the choice, down to
 * single values, and each takes what it reads off the front of m_rest. While m_live is off, text
 * is still consumed, but lookups, function calls and arithmetic are left out. Names go to the
 * caller's NameLookup first, and Pick follows whatever part of them it leaves.
 */
#include "pipeline/build/Expression.h"

#include <algorithm>
#include <cctype>
#include <numbers>

#include "engine/core/Format.h"

namespace pipeline {
namespace {

using engine::Value;

/// Whole results stay whole, so that they can be counts and parts of names.
Value Number(double number) {
    // Stops 1 / 0 and sqrt(-1) here, so neither infinity nor NaN gets into a value.
    if (!std::isfinite(number)) throw engine::DataError("the result is no number");
    // 6 / 2 becomes the integer 3, while 7 / 2 stays 3.5. Below 1e15 a double holds whole numbers
    // exactly, so the cast loses nothing.
    return number == std::floor(number) && std::abs(number) < 1e15 ? Value(static_cast<int64_t>(number))
                                                                   : Value(number);
}

// A map is asked before anything else, so its own key "x" or "length" wins over the special
// meanings below.
Value Pick(const Value& from, const Value& key) {
    if (from.IsMap()) return from.Get(key.ToText(), {});
    const std::string name = key.ToText();
    const size_t axis = name.size() == 1 ? std::string_view("xyzw").find(name[0]) : name.npos;
    // One number stands for all the components of a vector.
    if (from.IsNumber() && axis != name.npos) return from;
    if (name == "length") return from.AsList().size();
    // A name that is no number becomes -1, which turns into a huge size_t and so fails the range
    // check below, as a negative index does.
    const size_t index = axis != name.npos ? axis : engine::ParseInt(name).value_or(-1);
    if (index >= from.AsList().size()) from.Refuse("something with the element " + name);
    return from.AsList()[index];
}

// Lists are worked out element by element, and a single value is paired with each element: [1, 2]
// * 3 gives [3, 6]. The recursion covers lists within lists. A right list shorter than the left
// one is refused by Pick.
Value Calculate(char sign, const Value& left, const Value& right) {
    if (left.IsList() || right.IsList()) {
        Value::List results;
        for (size_t i = 0; i < (left.IsList() ? left : right).AsList().size(); ++i)
            results.push_back(
                Calculate(sign, left.IsList() ? Pick(left, i) : left, right.IsList() ? Pick(right, i) : right));
        return results;
    }
    // One text is enough to make + a joining: 'a' + 1 gives "a1". The other signs need numbers on
    // both sides.
    if (sign == '+' && (left.IsText() || right.IsText())) return left.ToText() + right.ToText();
    const double a = left.AsDouble(), b = right.AsDouble();
    // fmod keeps the sign of the left side, so -7 % 3 is -1.
    return Number(sign == '+'   ? a + b
                  : sign == '-' ? a - b
                  : sign == '*' ? a * b
                  : sign == '/' ? a / b
                                : std::fmod(a, b));
}

// Needs at least one argument, which Items guarantees. With a single argument, a and b are the
// same value. Angles are in degrees: sin(90) is 1.
Value CallFunction(std::string_view name, const Value::List& arguments) {
    const double a = arguments.front().AsDouble(), b = arguments.back().AsDouble(),
                 radians = a * std::numbers::pi / 180;
    if (name == "min") return Number(std::min(a, b));
    if (name == "max") return Number(std::max(a, b));
    if (name == "abs") return Number(std::abs(a));
    if (name == "floor") return Number(std::floor(a));
    if (name == "sqrt") return Number(std::sqrt(a));
    if (name == "sin") return Number(std::sin(radians));
    if (name == "cos") return Number(std::cos(radians));
    throw engine::DataError(engine::Format("there is no function \"{0}\"", name));
}

/// Recursive descent, one function for each level of precedence.
class Parser {
public:
    Parser(std::string_view text, const NameLookup& lookUp) : m_rest(text), m_lookUp(lookUp) {}

    Value Whole() {
        Value value = Choice();
        if (!engine::Trim(m_rest).empty()) Fail("the end");
        return value;
    }

private:
    [[noreturn]] void Fail(std::string_view expected) const {
        throw engine::DataError(engine::Format("found \"{0}\", expected {1}", m_rest, expected));
    }

    static bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

    // Trims m_rest even when the token is not there; Word and the number test in Primary rely on
    // that. A token made of letters must end where the word ends, so "or" is not found in
    // "orange".
    bool Skip(std::string_view token) {
        m_rest = engine::Trim(m_rest);
        const bool splitsWord =
            IsWordCharacter(token[0]) && m_rest.size() > token.size() && IsWordCharacter(m_rest[token.size()]);
        if (!m_rest.starts_with(token) || splitsWord) return false;
        m_rest.remove_prefix(token.size());
        return true;
    }

    void Expect(std::string_view token) {
        if (!Skip(token)) Fail(token);
    }

    // A length of npos takes all the rest, as happens when a number ends the expression.
    std::string Take(size_t length) {
        const std::string_view taken = m_rest.substr(0, length);
        m_rest.remove_prefix(taken.size());
        return std::string(taken);
    }

    std::string Word() {
        return Take(std::find_if_not(m_rest.begin(), m_rest.end(), IsWordCharacter) - m_rest.begin());
    }

    /// A branch that is not taken is read but not worked out, so it may use what only the other branch has.
    Value Branch(bool taken, Value (Parser::*level)()) {
        // Combined with the old state, so that a taken branch inside one that is not taken stays
        // off.
        const bool wasLive = std::exchange(m_live, m_live && taken);
        Value value = (this->*level)();
        m_live = wasLive;
        return value;
    }

    Value Choice() {
        Value condition = Either();
        if (!Skip("?")) return condition;
        // Both branches must be read, since the second begins only where the first ends.
        Value yes = Branch(IsTruthy(condition), &Parser::Choice);
        Expect(":");
        Value no = Branch(!IsTruthy(condition), &Parser::Choice);
        return IsTruthy(condition) ? yes : no;
    }

    // Gives one of the operands, not a bool: 0 or 5 is 5, so "or" can supply a fallback.
    Value Either() {
        Value value = Both();
        while (Skip("or"))
            if (Value other = Branch(!IsTruthy(value), &Parser::Both); !IsTruthy(value)) value = other;
        return value;
    }

    Value Both() {
        Value value = Comparison();
        while (Skip("and"))
            if (Value other = Branch(IsTruthy(value), &Parser::Comparison); IsTruthy(value)) value = other;
        return value;
    }

    // "not" covers the whole comparison after it: not 1 == 2 is true. Comparisons do not chain, so
    // 1 < 2 < 3 fails at the second sign.
    Value Comparison() {
        if (Skip("not")) return !IsTruthy(Comparison());
        Value left = Sum();
        // The signs of two characters come first, or "<=" would be taken for "<".
        for (const std::string_view sign : {"==", "!=", "<=", ">=", "<", ">"}) {
            if (!Skip(sign)) continue;
            const Value right = Sum();
            if (!m_live) return {};
            const bool equal =
                left.IsNumber() && right.IsNumber() ? left.AsDouble() == right.AsDouble() : left == right;
            if (sign == "==" || sign == "!=") return equal == (sign == "==");
            // Equal sides satisfy only <= and >=. For 3 >= 2, "less" is false and so is "the sign
            // is <", which makes the result true.
            return equal ? sign.size() == 2 : (left.AsDouble() < right.AsDouble()) == (sign[0] == '<');
        }
        return left;
    }

    // Works from left to right: 10 - 4 - 3 is 3. Each sign is one character of the given set.
    Value Chain(std::string_view signs, Value (Parser::*level)()) {
        Value value = (this->*level)();
        while (!(m_rest = engine::Trim(m_rest)).empty() && signs.find(m_rest[0]) != signs.npos) {
            const char sign = Take(1)[0];
            if (const Value right = (this->*level)(); m_live) value = Calculate(sign, value, right);
        }
        return value;
    }

    Value Sum() { return Chain("+-", &Parser::Product); }
    Value Product() { return Chain("*/%", &Parser::Factor); }

    Value Factor() {
        if (Skip("-")) {
            const Value value = Factor();
            // Subtracting from 0 negates lists too: -[1, 2] is [-1, -2].
            return m_live ? Calculate('-', 0, value) : value;
        }
        Value value = Primary();
        // The body reads a key and the loop's step applies it, so every further key works on the
        // result of the one before.
        for (Value key;; value = m_live ? Pick(value, key) : Value()) {
            if (Skip(".")) {
                key = Word();
            } else if (Skip("[")) {
                key = Choice();
                Expect("]");
            } else {
                return value;
            }
        }
    }

    // At least one item is required, so "[]" and "()" are refused, and callers may use front() and
    // back().
    Value::List Items(std::string_view closing) {
        Value::List items;
        do items.push_back(Choice());
        while (Skip(","));
        Expect(closing);
        return items;
    }

    Value Primary() {
        if (Skip("(")) return Items(")").back();
        if (Skip("[")) return Items("]");
        if (Skip("'")) {
            // Taken without trimming, so blanks after the opening quote stay. Without a closing
            // quote this takes everything, and Expect then fails.
            Value text = Take(m_rest.find('\''));
            Expect("'");
            return text;
        }
        if (m_rest.find_first_of("0123456789.") == 0) {
            const auto number = engine::ParseDouble(Take(m_rest.find_first_not_of("0123456789.")));
            if (!number) Fail("a number");
            return Number(*number);
        }
        if (Skip("true")) return true;
        if (Skip("false")) return false;
        if (Skip("null")) return {};
        return Named();
    }

    Value Named() {
        std::vector<std::string> names{Word()};
        if (names[0].empty()) Fail("a value");
        if (Skip("(")) {
            const Value::List arguments = Items(")");
            return m_live ? CallFunction(names[0], arguments) : Value();
        }
        while (Skip(".")) names.push_back(Word());
        // Returns before the lookup, so a name unknown in a branch not taken is no mistake.
        if (!m_live) return {};
        // The lookup shortens this span. If it follows two of three names, Pick gets the third.
        std::span<const std::string> left(names);
        Value value = m_lookUp(left);
        for (const std::string& name : left) value = Pick(value, name);
        return value;
    }

    std::string_view m_rest;
    const NameLookup& m_lookUp;
    bool m_live = true;
};

}  // namespace

Value Evaluate(std::string_view expression, const NameLookup& lookUp) { return Parser(expression, lookUp).Whole(); }

// A text counts by its length alone, so '0' and 'false' are truthy.
bool IsTruthy(const Value& value) {
    if (value.IsBool()) return value.AsBool();
    if (value.IsNumber()) return value.AsDouble() != 0;
    if (value.IsText()) return !value.AsText().empty();
    return value.IsList() ? !value.AsList().empty() : value.IsMap() && !value.AsMap().empty();
}

}  // namespace pipeline
