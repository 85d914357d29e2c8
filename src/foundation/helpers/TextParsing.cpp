/*
 * Splits text at a separator into strings or numbers, with or without square brackets around it.
 * AppendPieces does the work for several of the forms and adds to whatever the list already holds.
 * The bracket forms clean the text with ReplaceBracket and then use the plain ones.
 */
#include "foundation/helpers/TextParsing.h"

#include "foundation/helpers/Extentions.h"

namespace VelmorFuntion {
namespace {

template <class T, class Convert>
void AppendPieces(std::vector<T>& list, std::string_view text, char separator, Convert convert) {
    // Without this, whatever Split makes of an empty text would be converted and added too.
    if (text.empty()) return;
    for (const std::string& piece : engine::Split(text, separator)) list.emplace_back(convert(piece));
}

}  // namespace

std::vector<std::string> ParsingStringSpit(std::string_view strTarget, char chSplitCondition) {
    return engine::Split(strTarget, chSplitCondition);
}

void ParsingStringSpit(std::vector<std::string>& listParsing, std::string_view strTarget, char chSplitCondition) {
    AppendPieces(listParsing, strTarget, chSplitCondition, engine::Trim);
}

std::vector<int> ParsingStringSpitToInt(std::string_view strTarget, char chSplitCondition) {
    std::vector<int> numbers;
    ParsingStringSpitToInt(numbers, strTarget, chSplitCondition);
    return numbers;
}

void ParsingStringSpitToInt(std::vector<int>& listParsing, std::string_view strTarget, char chSplitCondition) {
    // An unreadable piece becomes 0 and keeps its place: "3,x,5" gives 3, 0, 5. A piece such as
    // "2.5" is not whole and gives 0 as well.
    AppendPieces(listParsing, strTarget, chSplitCondition, Extentions::ToInt);
}

std::vector<float> ParsingStringSpitTofloat(std::string_view strTarget, char chSplitCondition) {
    std::vector<float> numbers;
    AppendPieces(numbers, strTarget, chSplitCondition, Extentions::ToFloat);
    return numbers;
}

void ParsingStringSpitTofloat(std::vector<float>& listParsing, std::string_view strTarget, char chSplitCondition) {
    for (const std::string& piece : engine::Split(strTarget, chSplitCondition))
        listParsing.push_back(Extentions::ToFloat(piece));
}

std::string ReplaceBracket(std::string_view strValue) {
    // Spaces in place of brackets flatten nested lists: "[1,2],[3]" becomes "1,2 , 3", which the
    // number forms read as 1, 2, 3. The outer std::string copies the trimmed part before the
    // temporary text is gone.
    return std::string(engine::Trim(engine::ReplaceAll(engine::ReplaceAll(strValue, "[", " "), "]", " ")));
}

std::vector<int> ParsingBracketSplitToInt(std::string_view strValue, char chSplitCondition) {
    return ParsingStringSpitToInt(ReplaceBracket(strValue), chSplitCondition);
}

std::vector<float> ParsingBracketSplitFloat(std::string_view strValue, char chSplitCondition) {
    return ParsingStringSpitTofloat(ReplaceBracket(strValue), chSplitCondition);
}

std::vector<std::string> ParsingArrayString(std::string_view strValue, char chSplitCondition) {
    if (strValue.empty()) return {};
    // The pieces are not trimmed here, so spaces inside the brackets stay with them.
    return ParsingStringSpit(ReplaceBracket(strValue), chSplitCondition);
}

}  // namespace VelmorFuntion
