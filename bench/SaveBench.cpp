#include "Bench.h"
#include "data/serializers/SerializerLib.h"
#include "support/TestPlayer.h"
#include "support/TestWorld.h"

/// What turning a late game into the bytes of its file costs, against only enciphering the same text.
QUORVI_BENCH(Save) {
    engine::Driver driver(TestSettings());
    GameData& record = *StartLateGame().GetGameData();
    const engine::Bytes text = SerializerLib::GetBinaryDataJson(record, false);
    const double save = bench::MedianSeconds(101, [&] { SerializerLib::GetBinaryDataJson(record); });
    const double cipher = bench::MedianSeconds(101, [&] { SerializerLib::EncryptByte(text); });
    bench::Report("save_vs_cipher", save / cipher);
}
