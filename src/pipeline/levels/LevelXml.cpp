/*
 * Converts levels between XML and StageLevelInfo in both directions. Reading goes down from Level
 * through Group to Spawn and stops at the first mistake; all refusals end in Fail, which turns a
 * byte offset into file, line and column. The numbers of groups and spawns are not in the XML:
 * they follow from the order of the elements, so moving a group changes what "next" points at.
 */
#include "pipeline/levels/LevelXml.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Format.h"
#include "engine/core/Value.h"

namespace pipeline {
namespace {

using engine::Vec3;

// Several blanks in a row would give empty words, so these are dropped: "1  2" is two words.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words = engine::Split(text, ' ');
    std::erase(words, "");
    return words;
}

class LevelReader {
public:
    LevelReader(std::string_view text, std::string_view fileName) : m_text(text), m_fileName(fileName) {}

    StageLevelInfo Read() const {
        pugi::xml_document document;
        // load_buffer parses a copy, so m_text stays as it was and the offsets pugixml reports
        // still fit it.
        const pugi::xml_parse_result parsed = document.load_buffer(m_text.data(), m_text.size());
        if (!parsed) Fail(parsed.offset, parsed.description());
        const pugi::xml_node root = document.document_element();
        Expect(root, "Level", {"scene", "music", "bossMusic"});

        StageLevelInfo level;
        // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
        // The extension stays in either case.
        level.m_strLevelInfoName = m_fileName.substr(m_fileName.rfind('/') + 1);
        level.m_strSceneName = root.attribute("scene").value();
        level.m_strMainBGM = root.attribute("music").value();
        level.m_strBossBGM = root.attribute("bossMusic").value();
        // Counted before any group is read, because "next" may name a group further down.
        const auto groupCount = std::distance(root.begin(), root.end());
        for (const pugi::xml_node group : root)
            level.m_listSpawnGroup.push_back(ReadGroup(group, level.GetSpawnGroupCount() + 1, groupCount));
        return level;
    }

private:
    std::shared_ptr<SpawnGroup> ReadGroup(pugi::xml_node element, int number, ptrdiff_t groupCount) const {
        Expect(element, "Group", {"next"});
        auto group = std::make_shared<SpawnGroup>();
        group->m_nIndex = number;
        for (const std::string& word : Words(element.attribute("next").value())) {
            // A word that is no number becomes 0 and fails the same range check. With three
            // groups, 1 to 3 pass and 4 is refused.
            const int next = engine::ParseInt(word).value_or(0);
            if (next < 1 || next > groupCount)
                Refuse(element, "next", engine::Format("groups from 1 to {0}", groupCount));
            group->m_listNextIndex.push_back(next);
        }
        // The count is taken before the new spawn is added, so the first one in a group passes 0
        // to NumberOf.
        for (const pugi::xml_node spawn : element)
            group->m_listSpawn.push_back(ReadSpawn(spawn, Spawn::NumberOf(number, group->GetSpawnCount())));
        return group;
    }

    std::shared_ptr<Spawn> ReadSpawn(pugi::xml_node element, int number) const {
        Expect(element, "Spawn", {"unit", "at", "facing", "scale"});
        auto spawn = std::make_shared<Spawn>();
        spawn->m_nIndex = number;
        // A missing unit means 1, but one that is there and unreadable becomes 0 and is refused.
        spawn->m_nUnitIndex = engine::ParseInt(element.attribute("unit").as_string("1")).value_or(0);
        if (spawn->m_nUnitIndex < 1) Refuse(element, "unit", "an enemy slot from 1 up");
        // The empty fallback makes "at" required: no words can never be three numbers. The two
        // attributes below may be left out.
        spawn->m_vPos = Numbers(element, "at", "", 3);
        spawn->m_vDir = Numbers(element, "facing", "0 0 1", 3);
        spawn->m_fScale = Numbers(element, "scale", "1", 1).x;
        return spawn;
    }

    Vec3 Numbers(pugi::xml_node element, const char* name, const char* fallback, int count) const {
        const std::vector<std::string> words = Words(element.attribute(name).as_string(fallback));
        Vec3 numbers{};
        for (int i = 0; i < count; ++i) {
            // The word count is compared before words[i] is touched, so "1 2" for three numbers is
            // refused in the first round.
            const auto number = std::ssize(words) == count ? engine::ParseFloat(words[i]) : std::nullopt;
            if (!number || !std::isfinite(*number)) Refuse(element, name, count == 1 ? "a number" : "three numbers");
            numbers[i] = *number;
        }
        return numbers;
    }

    // Unknown attributes are refused, so a misspelt one does not quietly fall back to its default.
    // A missing attribute is not noticed here.
    void Expect(pugi::xml_node element, std::string_view name, const std::vector<std::string>& attributes) const {
        if (element.name() != name)
            Fail(element.offset_debug(), engine::Format("found <{0}>, expected <{1}>", element.name(), name));
        for (const pugi::xml_attribute attribute : element.attributes())
            if (std::ranges::count(attributes, attribute.name()) == 0)
                Refuse(element, attribute.name(), "one of " + engine::Join(attributes, ", "));
    }

    [[noreturn]] void Refuse(pugi::xml_node element, const char* name, std::string_view expectation) const {
        Fail(element.offset_debug(),
             engine::Format("found {0}=\"{1}\", expected {2}", name, element.attribute(name).value(), expectation));
    }

    [[noreturn]] void Fail(ptrdiff_t offset, std::string_view what) const {
        const std::string_view before = m_text.substr(0, offset);
        // On the first line rfind gives npos, which wraps to 0. For "ab\ncd" and offset 4, the
        // line is 2 and the column is 4 - 3 + 1 = 2.
        const size_t column = before.size() - (before.rfind('\n') + 1) + 1;
        throw engine::DataError(
            engine::Format("{0}:{1}:{2}: {3}", m_fileName, std::ranges::count(before, '\n') + 1, column, what));
    }

    // Views of the caller's text and name, which must outlive the reader.
    std::string_view m_text, m_fileName;
};

std::string TextOf(const Vec3& vector) { return engine::Format("{0} {1} {2}", vector.x, vector.y, vector.z); }

void WriteGroup(const SpawnGroup& group, pugi::xml_node element) {
    std::vector<std::string> next;
    for (const int number : group.m_listNextIndex) next.push_back(std::to_string(number));
    // Left out when no group follows, which reads back as an empty list.
    if (!next.empty()) element.append_attribute("next") = engine::Join(next, " ").c_str();

    for (const auto& spawn : group.m_listSpawn) {
        pugi::xml_node point = element.append_child("Spawn");
        point.append_attribute("unit") = spawn->m_nUnitIndex;
        point.append_attribute("at") = TextOf(spawn->m_vPos).c_str();
        point.append_attribute("facing") = TextOf(spawn->m_vDir).c_str();
        // 1 is what the reader assumes when the scale is missing.
        if (spawn->m_fScale != 1) point.append_attribute("scale") = engine::ToText(spawn->m_fScale).c_str();
    }
}

}  // namespace

StageLevelInfo ReadLevelXml(std::string_view text, std::string_view fileName) {
    return LevelReader(text, fileName).Read();
}

// Writes the groups in list order without their m_nIndex; reading numbers them from 1 again.
std::string WriteLevelXml(const StageLevelInfo& level) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Level");
    root.append_attribute("scene") = level.m_strSceneName.c_str();
    root.append_attribute("music") = level.m_strMainBGM.c_str();
    root.append_attribute("bossMusic") = level.m_strBossBGM.c_str();
    for (const auto& group : level.m_listSpawnGroup) WriteGroup(*group, root.append_child("Group"));

    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
    return text.str();
}

}  // namespace pipeline
