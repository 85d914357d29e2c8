#include "player/economy/GoodsText.h"

#include <algorithm>
#include <cmath>

#include "data/CorvaneDataManager.h"
#include "engine/scene/World.h"
#include "foundation/helpers/TextParsing.h"

namespace UIFuntion {
namespace {

/// The unit suffixes, read from the tuning text at the first abbreviation and kept from then on.
class Suffixes {
public:
    const std::vector<std::string>& Get() {
        if (!m_bRead) {
            m_suffixes = VelmorFuntion::ParsingArrayString(CorvaneDataManager::TuningText("UIGoodsMeasureString"));
            m_bRead = true;
        }
        return m_suffixes;
    }

private:
    std::vector<std::string> m_suffixes;
    bool m_bRead = false;
};

}  // namespace

std::string GetMeasureString(double dValue) {
    // An amount past every figure shows the largest one, as a counter does, and one that is no number shows none.
    if (std::isnan(dValue)) return "0";
    if (std::isinf(dValue)) {
        const std::vector<std::string>& suffixes = engine::TheWorld().Get<Suffixes>().Get();
        return (dValue < 0 ? "-999.99" : "999.99") + (suffixes.empty() ? std::string() : suffixes.back());
    }
    if (dValue < 1000) return engine::ToText(dValue, "0.##");
    return GetMeasureString(engine::ToText(dValue, "0"));
}

std::string GetMeasureString(std::string_view strValue) {
    const std::vector<std::string>& suffixes = engine::TheWorld().Get<Suffixes>().Get();
    // Only digits can be grouped: the text of an endless or undefined amount stays as it is.
    const bool digits = std::ranges::all_of(strValue, [](char c) { return c >= '0' && c <= '9'; });
    if (suffixes.empty() || strValue.size() < 4 || !digits) return std::string(strValue);

    const size_t group = std::min((strValue.size() - 4) / 3, suffixes.size() - 1);
    const size_t wholeDigits = strValue.size() - 3 * (group + 1);
    std::string text(strValue.substr(0, wholeDigits));
    if (const std::string_view decimals = strValue.substr(wholeDigits, 2); decimals != "00")
        text.append(".").append(decimals);
    return text + suffixes[group];
}

std::string GetCounterString(double dValue) {
    const std::vector<std::string>& suffixes = engine::TheWorld().Get<Suffixes>().Get();
    if (suffixes.empty() || std::isnan(dValue) || dValue < 1000) return GetMeasureString(dValue);
    const size_t mostDigits = 3 * (suffixes.size() + 1);
    if (std::isfinite(dValue)) {
        const std::string digits = engine::ToText(dValue, "0");
        if (digits.size() <= mostDigits) return GetMeasureString(digits);
    }
    return "999.99" + suffixes.back();
}

std::string GetGoodsString(GOODS_TYPE eType) {
    using CorvaneDataManager::ToLocalize;
    switch (eType) {
        case GT_GOLD: return ToLocalize("$strKey_gold_1");
        case GT_GEM: return ToLocalize("$strKey_jewel_1");
        case GT_TOKEN: return ToLocalize("$strKey_token_1");
        case GT_MEDAL: return ToLocalize("$strKey_medal_1");
        case GT_ENCHANTSTONE: return ToLocalize("$strKey_buildstone_1");
        default: return "";
    }
}

}  // namespace UIFuntion
