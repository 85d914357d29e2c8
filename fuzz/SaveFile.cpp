// The save file, as the game reads it at start: the cipher first, then the record in a new game's place.

#include "data/serializers/SerializerLib.h"
#include "player/records/GameData.h"
#include "support/FuzzInput.h"

namespace {

GameData NewGame() {
    GameData record;
    record.Init();
    return record;
}

}  // namespace

std::vector<engine::Bytes> fuzz::MadeSeeds() {
    const fuzz::Input world(nullptr, 0);
    GameData record = NewGame();
    return {SerializerLib::GetBinaryDataJson(record, false)};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Input input(data, size);
    GameData plain = NewGame();
    if (SerializerLib::LoadToBinaryJson(input.Bytes(), plain, false)) {
        // What was read is written as the next save, and must read back as the same record.
        const engine::Bytes saved = SerializerLib::GetBinaryDataJson(plain, false);
        GameData again = NewGame();
        fuzz::Expect(SerializerLib::LoadToBinaryJson(saved, again, false), "a written save can be read");
        fuzz::Expect(SerializerLib::GetBinaryDataJson(again, false) == saved, "a save reads back as it was written");
    }
    GameData sealed = NewGame();
    SerializerLib::LoadToBinaryJson(input.Bytes(), sealed, true);
    return 0;
}
