// The binary records of the content: a level's layout, a model's description and the data version, which older
// installations also kept in the data folder. The first byte picks the record; the rest is read as the game reads the
// plain file.

#include "data/CorvaneDataManager.h"
#include "data/VersionInfo.h"
#include "data/serializers/SerializerLib.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "player/levels/StageLevelInfo.h"
#include "presentation/animation/CharacterModelInfo.h"
#include "support/FuzzInput.h"

namespace {

/// Where the records of each kind lie in the content.
constexpr std::string_view kPlaces[] = {"Info/LevelDesign", "Info/Character", ""};

/// Reads the record, and when that works writes it again and reads that back: it must come out the same.
template <class Record>
bool ReadBack(std::string_view bytes, void (*use)(const Record&) = nullptr) {
    Record record;
    if (!SerializerLib::LoadToBinary(bytes, record, false)) return false;
    if (use) use(record);
    const auto written = SerializerLib::GetBinaryData(record, false);
    if (!written) return true;
    Record again;
    fuzz::Expect(SerializerLib::LoadToBinary(*written, again, false), "a written record can be read");
    fuzz::Expect(SerializerLib::GetBinaryData(again, false) == written, "a record reads back as it was written");
    return true;
}

bool Read(char kind, std::string_view bytes) {
    switch (static_cast<unsigned char>(kind) % 3) {
        case 0: return ReadBack<StageLevelInfo>(bytes);
        case 1: return ReadBack<CharacterModelInfo>(bytes);
        default:
            return ReadBack<TemplateDataVersion>(
                bytes, [](const TemplateDataVersion& record) { VersionInfo().ParsingData(record.m_strVersion); });
    }
}

}  // namespace

std::vector<engine::Bytes> fuzz::MadeSeeds() {
    const fuzz::Input world(nullptr, 0);
    std::vector<engine::Bytes> seeds;
    engine::Resources& resources = engine::TheWorld().GetResources();
    for (char kind = 0; kind < 3; ++kind) {
        for (const std::string& path : resources.List(kPlaces[static_cast<int>(kind)], ".bytes")) {
            if (kind == 2 && path != CorvaneDataManager::strBuildDataVersionName) continue;
            const auto bytes = resources.Read(path + ".bytes");
            const auto plain = bytes ? SerializerLib::DecryptByte(*bytes) : std::nullopt;
            if (plain && Read(kind, *plain)) seeds.push_back(kind + *plain);
        }
    }
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Input input(data, size);
    if (size > 0) Read(input.Bytes()[0], input.Bytes().substr(1));
    return 0;
}
