#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Lists in texts, such as the tuning value "[1:2:3]". Empty pieces stay; a piece that is no number reads as 0.
namespace VelmorFuntion {

/// The pieces as they stand.
std::vector<std::string> ParsingStringSpit(std::string_view strTarget, char chSplitCondition);
/// Appends the trimmed pieces. Here and below, an empty text has no pieces.
void ParsingStringSpit(std::vector<std::string>& listParsing, std::string_view strTarget, char chSplitCondition);
std::vector<int> ParsingStringSpitToInt(std::string_view strTarget, char chSplitCondition);
void ParsingStringSpitToInt(std::vector<int>& listParsing, std::string_view strTarget, char chSplitCondition);
std::vector<float> ParsingStringSpitTofloat(std::string_view strTarget, char chSplitCondition);
/// Appends, and unlike the others reads an empty text as one piece: it appends a 0.
void ParsingStringSpitTofloat(std::vector<float>& listParsing, std::string_view strTarget, char chSplitCondition);

/// The text with blanks for its square brackets, trimmed.
std::string ReplaceBracket(std::string_view strValue);
std::vector<int> ParsingBracketSplitToInt(std::string_view strValue, char chSplitCondition = ':');
std::vector<float> ParsingBracketSplitFloat(std::string_view strValue, char chSplitCondition = ':');
std::vector<std::string> ParsingArrayString(std::string_view strValue, char chSplitCondition = ':');

}  // namespace VelmorFuntion
