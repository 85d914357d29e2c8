/*
 * Exercises what stands between the game and the operating system: files, preferences, JSON,
 * ciphers, HTTP, shared libraries, the device and input. The file tests prepare a TemporaryFolder,
 * often with something awkward planted in it, then check both the returned value and what is left
 * on disk. Where log text matters, LogCapture is made before the calls that should write it. HTTP
 * requests go through Fetch, which polls until they are done. The preference tests rely on the
 * folder and JSON behaviour checked beside them.
 */
#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <future>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Json.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SharedLibrary.h"
#include "support/FileKinds.h"
#include "support/LoopbackServer.h"

namespace engine {
namespace {

using testing::HasSubstr;

TEST(Files, AKillInsideTheWriteLeavesTheOldOrTheNewFileWhole) {
    const TemporaryFolder folder;
    // The two versions differ in both length and letter, so a cut or mixed file equals neither.
    const Bytes versions[] = {Bytes(300'000, 'a'), Bytes(200'000, 'b')};
    ASSERT_TRUE(folder.Write("save", versions[0]));
    Random random;
    int found[2] = {};
    for (int round = 0; round < 1000; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            // The child writes until it is killed.
            for (int i = round;; ++i) {
                folder.Write("save", versions[i % 2]);
                // The mark goes out after the first complete write, so the kill falls in a later
                // one or between two. The child leaves by _exit, which skips the exit handlers and
                // buffers it inherited from the test program.
                if (i == round && write(started[1], "!", 1) != 1) _exit(1);
            }
        }
        char mark = 0;
        ASSERT_EQ(read(started[0], &mark, 1), 1);
        // A random wait of up to about two milliseconds spreads the kills over different moments
        // of a write.
        usleep(random.Int(0, 2000));
        kill(writer, SIGKILL);
        // Waiting for the child makes sure it is gone before the file is read, and leaves no dead
        // process behind in each of the 1000 rounds.
        waitpid(writer, nullptr, 0);
        close(started[0]);
        close(started[1]);

        const Bytes left = folder.Read("save").value_or("");
        ASSERT_TRUE(left == versions[0] || left == versions[1])
            << "round " << round << " left " << left.size() << " bytes";
        // The comparison is the index: 0 for the first version, 1 for the second. Both must turn
        // up in the end, or the kills did not really interrupt an alternating writer.
        ++found[left == versions[1]];
    }
    EXPECT_THAT(found, testing::Each(testing::Gt(0)));
}

TEST(Files, AFailedWriteIsLoggedAndNoPathLeavesTheFolder) {
    const TemporaryFolder outer;
    const Folder inner(outer.Root() + "/inner");
    outer.Write("secret", "x");
    // A leading slash means the folder's own root, not the disk's: the file is listed as plain
    // "save" below.
    inner.Write("/save", "old");
    const LogCapture log;

    EXPECT_EQ(inner.Read("../secret"), std::nullopt);
    EXPECT_FALSE(inner.Write("a/../../secret", "y"));
    EXPECT_FALSE(inner.Exists("/" + outer.Root() + "/secret"));

    std::filesystem::create_directories(inner.Root() + "/taken/in the way");
    // A folder that is not empty stands under the target name, so the new file cannot take its
    // place. The listing afterwards shows that the failed write left nothing of its own behind.
    EXPECT_FALSE(inner.Write("taken", "new"));
    EXPECT_TRUE(log.Contains("Is a directory"));
    EXPECT_THAT(inner.List(), testing::ElementsAre("save"));
}

TEST(Files, PlantedLinksAreNeitherWrittenThroughNorAddedTo) {
    const TemporaryFolder folder, elsewhere;
    elsewhere.Write("precious", "mine");
    const std::string precious = *elsewhere.Locate("precious");
    folder.Write("save", "old");
    // Under the names that a write once used for its bytes in passing, and under the file that is added to.
    for (const char* name : {"save.writing", "save.writing-000000", "analytics.jsonl"})
        std::filesystem::create_symlink(precious, *folder.Locate(name));
    const LogCapture log;

    EXPECT_TRUE(folder.Write("save", "new"));
    EXPECT_EQ(folder.Read("save"), "new");
    // The status is taken of the name itself without following a link, so a link put in place of
    // the file would be noticed.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(*folder.Locate("save"))));
    EXPECT_EQ(folder.Append("analytics.jsonl", "event\n"), std::nullopt);
    EXPECT_TRUE(log.Contains("analytics.jsonl"));
    EXPECT_EQ(elsewhere.Read("precious"), "mine");

    // Append returns the size of the file after adding: 4 bytes, then 8.
    EXPECT_EQ(folder.Append("log", "one\n"), 4u);
    EXPECT_EQ(folder.Append("log", "two\n"), 8u);
    EXPECT_EQ(folder.Read("log"), "one\ntwo\n");
}

TEST(Files, WritesCutShortByAKillAreClearedAndRenamingAsideReplacesNothing) {
    const TemporaryFolder folder;
    folder.Write("save", "whole");
    folder.Write("save.writing-a1b2c3", "cut");
    folder.Write("save.writing-zzzzzz", "cut");
    folder.Write("other.writing-a1b2c3", "someone else's");
    // A leftover is the target's name, then ".writing-" and six characters. Clearing for one name
    // must spare another file's leftovers, since that write may still be under way.
    folder.RemoveUnfinishedWrites("save");
    EXPECT_THAT(folder.List(), testing::ElementsAre("other.writing-a1b2c3", "save"));
    folder.Write("Cloud/slot.json.writing-q1w2e3", "cut");
    folder.RemoveAllUnfinishedWrites();
    EXPECT_THAT(folder.List(), testing::ElementsAre("Cloud/slot.json.writing-q1w2e3", "save"))
        << "every write cut short in the folder itself goes, and only there";
    folder.Subfolder("Cloud").RemoveAllUnfinishedWrites();
    EXPECT_THAT(folder.List(), testing::ElementsAre("save"));

    folder.Write("kept", "older");
    const LogCapture log;
    // The move fails when the new name is taken, and then both files stay as they were.
    EXPECT_FALSE(folder.MoveAside("save", "kept"));
    EXPECT_EQ(folder.Read("kept"), "older");
    EXPECT_TRUE(folder.MoveAside("save", "kept-too"));
    EXPECT_THAT(folder.List(), testing::ElementsAre("kept", "kept-too"));
}

TEST(Files, AFileLargerThanAllowedIsRefusedUnread) {
    const TemporaryFolder folder;
    // A hundred gigabytes that take no room: reading them whole would end the program.
    const uint64_t huge = uint64_t{100} << 30;
    folder.Write("huge", "");
    // Truncating upwards sets the length without storing data, so the file claims 100 * 2^30 bytes
    // on a nearly empty disk.
    ASSERT_EQ(truncate(folder.Locate("huge")->c_str(), static_cast<off_t>(huge)), 0);
    folder.Write("small", "12345");
    const LogCapture log;

    EXPECT_EQ(folder.Size("huge"), huge);
    EXPECT_EQ(folder.Read("huge", 1 << 20), std::nullopt);
    EXPECT_TRUE(log.Contains("more than the 1048576"));
    // The limit is inclusive: five bytes pass a limit of 5 and are refused whole, not shortened,
    // at 4.
    EXPECT_EQ(folder.Read("small", 5), "12345");
    EXPECT_EQ(folder.Read("small", 4), std::nullopt);
    EXPECT_EQ(folder.Size("none"), std::nullopt);
}

TEST(Files, WhatIsNoPlainFileIsNeitherReadNorWaitedOn) {
    const TemporaryFolder folder, elsewhere;
    const std::string outside = elsewhere.Root() + "/outside";
    elsewhere.Write("outside", "{}");
    const LogCapture log;
    for (const auto& [kind, name] : kPlantedKinds) {
        SCOPED_TRACE(name);
        PlantKind(folder, "file", kind, outside);
        // Holds asks whether anything stands under the name, readable or not. It is therefore true
        // for kinds that Read refuses.
        EXPECT_TRUE(folder.Holds("file"));
        // Only an empty file is read, as nothing; a pipe with no writer would otherwise hold the read for ever.
        EXPECT_EQ(folder.Read("file"), kind == FileKind::EmptyFile ? std::optional<Bytes>("") : std::nullopt);
        // Adding to it follows no link and waits for no reader.
        const bool added = folder.Append("file", "line\n").has_value();
        // The huge file can be added to although it is refused for reading, because adding needs
        // none of its contents in memory.
        EXPECT_EQ(added, kind == FileKind::EmptyFile || kind == FileKind::HugeSparseFile);
        EXPECT_EQ(ReadFile(outside), "{}");
    }
    // A link is followed only when asked for, as by the readers of the machine's own files.
    PlantKind(folder, "file", FileKind::LinkToAFileOutside, outside);
    // ReadFile follows the link that Folder::Read refused in the loop above.
    EXPECT_EQ(ReadFile(*folder.Locate("file")), "{}");
    EXPECT_FALSE(folder.Holds("none"));
    EXPECT_FALSE(folder.Holds("../outside"));
}

TEST(Files, OneFolderTakesOneLock) {
    const TemporaryFolder folder;
    {
        // The lock lasts as long as its object. A second one is refused even within the same
        // process, and the end of this block frees the folder for the third.
        const FolderLock first(folder.Root());
        EXPECT_THROW(FolderLock second(folder.Root()), std::runtime_error);
    }
    EXPECT_NO_THROW(FolderLock again(folder.Root()));
}

TEST(Files, AFolderMovedOrDeletedIsNeitherMadeAgainNorWrittenInOnceAnotherStandsInItsPlace) {
    const TemporaryFolder outer;
    const std::string root = outer.Root() + "/data", moved = outer.Root() + "/moved";
    for (const bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "deleted" : "renamed");
        std::filesystem::create_directories(root);
        // HeldTo ties the object to the directory that stands there now, not to whatever later
        // bears the path. Subfolders taken from it are bound in the same way.
        const Folder data = Folder::HeldTo(root);
        const Folder cloud = data.Subfolder("Cloud");
        ASSERT_TRUE(data.Write("save", "old") && cloud.Write("account", "old"));
        const LogCapture log;
        if (deleted) {
            std::filesystem::remove_all(root);
        } else {
            std::filesystem::rename(root, moved);
        }
        EXPECT_FALSE(data.IsStillThere());
        EXPECT_FALSE(data.Write("save", "new"));
        EXPECT_FALSE(cloud.Write("account", "new"));
        // A refused write must not bring the missing folder back either, or the data would split
        // between two places.
        EXPECT_FALSE(std::filesystem::exists(root));
        EXPECT_TRUE(log.Contains("was moved or deleted"));
        // Another copy of the game makes and locks a folder of that name: this one still writes nothing there.
        const FolderLock other(root);
        EXPECT_FALSE(data.Write("save", "new") || cloud.Write("account", "new") || data.Append("log", "new"));
        EXPECT_FALSE(data.MoveAside("save", "kept") || data.Remove("save"));
        EXPECT_TRUE(Folder(root).List().empty());
        if (!deleted) {
            // After a rename the old directory still exists elsewhere, and its contents must be
            // untouched: the refused writes did not follow it to its new name.
            EXPECT_EQ(ReadFile(moved + "/save"), "old");
            EXPECT_EQ(ReadFile(moved + "/Cloud/account"), "old");
        }
        // Both places are emptied so that the next round can build the folder anew.
        std::filesystem::remove_all(root);
        std::filesystem::remove_all(moved);
    }
}

TEST(Preferences, SurviveARestartAndADamagedFileIsSetAside) {
    const TemporaryFolder folder;
    Preferences first(folder);
    first.SetInt("count", 3);
    first.SetFloat("volume", 1);
    // The text holds a character of several bytes, a quote and a line break, so it tests escaping
    // on the way out and in.
    first.SetText("name", "한\"\n");
    first.Save();

    const Preferences second(folder);
    EXPECT_EQ(second.GetInt("count"), 3);
    EXPECT_EQ(second.GetFloat("volume"), 1);
    EXPECT_EQ(second.GetText("name"), "한\"\n");
    // The number 1 was stored as a float and is not handed out as an integer. JSON keeps the two
    // apart by writing 1.0 and 1.
    EXPECT_EQ(second.GetInt("volume", -1), -1);

    const LogCapture log;
    folder.Write("preferences.json", "{\"count\":");
    // Merely opening the preferences sets the broken file aside, and its exact bytes stay
    // available under the other name.
    EXPECT_EQ(Preferences(folder).GetInt("count", 9), 9);
    EXPECT_EQ(folder.Read("preferences.damaged"), "{\"count\":");
}

TEST(Preferences, WhatCannotBeReadIsSetAsideAndTheDefaultsHold) {
    const TemporaryFolder folder, elsewhere;
    const std::string outside = elsewhere.Root() + "/outside";
    elsewhere.Write("outside", R"({"count":3})");
    const LogCapture log;
    for (const auto& [kind, name] : kPlantedKinds) {
        SCOPED_TRACE(name);
        // An older copy is put there in each round to show that setting aside replaces it and is
        // not blocked by it.
        folder.Write("preferences.damaged", "an older damaged copy");
        PlantKind(folder, "preferences.json", kind, outside, R"({"count":3})");
        Preferences preferences(folder);
        EXPECT_EQ(preferences.GetInt("count", 9), 9);
        EXPECT_FALSE(folder.Holds("preferences.json"));
        EXPECT_TRUE(folder.Holds("preferences.damaged"));
        EXPECT_NE(folder.Read("preferences.damaged"), "an older damaged copy");
        // Saving must work straight after the bad file was set aside, and must write a plain file
        // in the folder instead of reaching the file outside.
        preferences.SetInt("count", 4);
        preferences.Save();
        EXPECT_EQ(Preferences(folder).GetInt("count"), 4);
        EXPECT_EQ(ReadFile(outside), R"({"count":3})");
        // What was set aside can be of any planted kind, so it is removed with all it may contain
        // before the next round.
        std::filesystem::remove_all(*folder.Locate("preferences.damaged"));
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST(Json, KeepsKeyOrderAndWritesShortestNumbers) {
    const Value value =
        Value::Map{{"z", 0.1f}, {"a", Value::List{3.0, 3, 1e30, 123456789012.0, NAN}}, {"t", "\x01\xFF"}};
    // Keys stay in the order given, z before a. 3.0 keeps its point to remain a float beside the
    // integer 3. NaN becomes a string, as JSON has no such number, and the stray byte 0xFF becomes
    // the replacement character.
    EXPECT_EQ(WriteJson(value), R"({"z":0.1,"a":[3.0,3,1E+30,123456789012.0,"NaN"],"t":"\u0001�"})");
    // Of two equal keys the later value wins but keeps the earlier place.
    EXPECT_EQ(WriteJson(*ParseJson(R"({"b":1, "a":{"c":[null,true]}, "b":2.50})")),
              R"({"b":2.5,"a":{"c":[null,true]}})");
    // The 65 nested lists are properly closed and refused for their depth alone. The 100,000 open
    // brackets show that nesting cannot exhaust the stack.
    for (const std::string& text :
         {std::string(""), std::string("{}x"), std::string(100'000, '['), std::string(65, '[') + std::string(65, ']')})
        EXPECT_FALSE(ParseJson(text));
}

// The expected bytes come from the openssl command.
TEST(Cipher, MatchesKnownAnswers) {
    // Key and vector are 16 bytes each. The six letters are padded to one block, 16 bytes for AES
    // and 8 for triple DES, hence 32 and 16 hex digits.
    const std::string key = "0123456789abcdef", vector = "fedcba9876543210";
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(*EncryptAesCbc("Quorvi", key, vector)), "5e14515320654adba29da6ab22a2a5c9");
    EXPECT_EQ(ToHex(*EncryptTripleDesEcb("Quorvi", key)), "1e44da7cf905a698");
    // An empty text still becomes a whole block of padding, which is what lets it decrypt to ""
    // and not fail.
    EXPECT_EQ(DecryptTripleDesEcb(*EncryptTripleDesEcb("", key), key), "");
    // This text has 17 bytes, one more than a block, so it cannot be the output of the cipher.
    EXPECT_EQ(DecryptAesCbc("not whole blocks!", key, vector), std::nullopt);
    EXPECT_EQ(EncryptAesCbc("Quorvi", "short", vector), std::nullopt);
}

// The published examples of each standard: every key size of AES, DES by a triple key of one key thrice, and the
// digest of texts whose padding takes one chunk or two.
TEST(Cipher, MatchesTheStandardsExamples) {
    const auto bytes = [](std::string_view hex) {
        Bytes out;
        for (size_t i = 0; i < hex.size(); i += 2)
            out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
        return out;
    };
    const Bytes zeros(16, '\0'), plain = bytes("00112233445566778899aabbccddeeff");
    const struct {
        const char* key;
        const char* firstBlock;
    } aes[] = {
        {"000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {"000102030405060708090a0b0c0d0e0f1011121314151617", "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "8ea2b7ca516745bfeafc49904b496089"},
    };
    for (const auto& [key, firstBlock] : aes) {
        SCOPED_TRACE(key);
        // With a vector of zeros the first block is the cipher's alone; a whole block of padding follows.
        const std::optional<Bytes> sent = EncryptAesCbc(plain, bytes(key), zeros);
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->size(), 32u);
        EXPECT_EQ(ToHex(sent->substr(0, 16)), firstBlock);
        EXPECT_EQ(DecryptAesCbc(*sent, bytes(key), zeros), plain);
        // That block alone decrypts to sixteen bytes that end in a padding of 0xff, which no padding is.
        EXPECT_EQ(DecryptAesCbc(sent->substr(0, 16), bytes(key), zeros), std::nullopt);
    }
    const Bytes des = bytes("133457799bbcdff1");
    // Triple DES encrypts, decrypts and encrypts again. With one key thrice the first two steps
    // cancel out, so the known answer of single DES applies.
    const std::optional<Bytes> sent = EncryptTripleDesEcb(bytes("0123456789abcdef"), des + des + des);
    ASSERT_TRUE(sent);
    EXPECT_EQ(ToHex(*sent).substr(0, 16), "85e813540f0ab405");
    EXPECT_EQ(DecryptTripleDesEcb(*sent, des + des + des), bytes("0123456789abcdef"));
    // Seven bytes are short of a block of 8. The next line refuses a key of 8 bytes, as triple DES
    // takes 16 or 24 here.
    EXPECT_EQ(DecryptTripleDesEcb("seven b", des + des), std::nullopt);
    EXPECT_EQ(EncryptTripleDesEcb("Quorvi", des), std::nullopt);

    EXPECT_EQ(ToHex(Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ToHex(Md5("message digest")), "f96b697d7cb7938d525a2f31aaf161d0");
    // 56 bytes of text plus one marker byte and 8 of length make 65, one too many for a chunk of
    // 64, so a second is needed.
    EXPECT_EQ(ToHex(Md5("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "8215ef0796a20bcaaae116d3876c664a");
    EXPECT_EQ(ToHex(Md5("12345678901234567890123456789012345678901234567890123456789012345678901234567890")),
              "57edf4a22be3c955ac49da2e2107b67a");
}

HttpRequest Fetch(Http& http, const std::string& address, HttpLimits limits = {}) {
    const HttpRequest request = http.Get(address, limits);
    // Even a request answered inside the process is not done when Get returns: the work happens in
    // Poll, which the caller has to keep calling. The returned request is a handle that sees the
    // progress.
    EXPECT_FALSE(request.IsDone());
    while (!request.IsDone()) http.Poll();
    return request;
}

TEST(Http, AnswersAlikeInProcessAndOverTheNetwork) {
    // The handler gets what follows the base address, still escaped, and sends it back unescaped.
    // One handler serves both ways, so a difference must come from the transport.
    const Http::Handler handler = [](std::string_view rest) {
        return HttpReply{rest == "gone" ? 404 : 200, Http::Unescape(rest)};
    };
    const LoopbackServer server(handler);
    Http http;
    http.Route("embedded://echo/", handler);

    for (const std::string& base : {std::string("embedded://echo/"), server.Address()}) {
        const HttpRequest echo = Fetch(http, base + Http::Escape("a/b?한"));
        EXPECT_EQ(echo.Body(), "a/b?한");
        EXPECT_EQ(echo.Progress(), 1);
        EXPECT_THAT(Fetch(http, base + "gone").Error(), HasSubstr("404"));
        // The handler does send a body along with its 404, but a failed request shows none of it.
        EXPECT_EQ(Fetch(http, base + "gone").Body(), "");
        // Six bytes against a limit of 5 fail the request as a whole; the body is not cut to fit.
        EXPECT_THAT(Fetch(http, base + "abcdef", {.maxBytes = 5}).Error(), HasSubstr("too large"));
    }
    EXPECT_TRUE(Fetch(http, "file:///etc/passwd").Failed());
}

TEST(Http, EscapesAllButUnreservedAndUnescapesOnlyWholeSequences) {
    // The zero byte needs its length given, or the string would end before it. A space becomes
    // %20, and a plus sign is escaped because it stands for itself.
    const std::pair<std::string, std::string> escaped[] = {
        {"", ""},
        {"Az09-._~", "Az09-._~"},
        {"a b+c", "a%20b%2Bc"},
        {"50%/?&=#", "50%25%2F%3F%26%3D%23"},
        {"한", "%ED%95%9C"},
        {std::string("\0\x7f", 2), "%00%7F"},
    };
    for (const auto& [plain, text] : escaped) {
        EXPECT_EQ(Http::Escape(plain), text) << text;
        EXPECT_EQ(Http::Unescape(text), plain) << text;
    }
    // Small hex digits are read too. A broken sequence stays as it is and does not spoil the next
    // one: "%4g%41" gives "%4gA".
    const std::pair<std::string, std::string> unescaped[] = {
        {"%ed%95%9c", "한"}, {"a+b", "a+b"}, {"%", "%"}, {"%4", "%4"}, {"%4g%41", "%4gA"}, {"100%", "100%"},
    };
    for (const auto& [text, plain] : unescaped) EXPECT_EQ(Http::Unescape(text), plain) << text;
}

TEST(SharedLibrary, OpensTheFirstNameFoundAndClosesOnAMissingFunction) {
    SharedLibrary absent({"libquorvi-absent.so.1"});
    EXPECT_FALSE(absent.IsOpen());
    EXPECT_FALSE(absent.Error().empty());

    // Names are tried in order, so the absent first one is passed over for the second.
    SharedLibrary maths({"libquorvi-absent.so.1", "libm.so.6"});
    ASSERT_TRUE(maths.IsOpen()) << maths.Error();
    double (*cosine)(double) = nullptr;
    maths.Find(cosine, "cos");
    ASSERT_NE(cosine, nullptr);
    // The function is called before the failing Find below, because that closes the library it
    // lives in.
    EXPECT_EQ(cosine(0), 1);
    void (*missing)() = nullptr;
    maths.Find(missing, "quorvi_no_such_function");
    EXPECT_EQ(missing, nullptr);
    EXPECT_FALSE(maths.IsOpen());
    EXPECT_THAT(maths.Error(), HasSubstr("quorvi_no_such_function"));
}

TEST(Http, GivesUpOnASilentServer) {
    std::promise<void> release;
    // The handler blocks until the promise is kept. The future is shared because a plain one
    // cannot be copied along with the handler.
    const LoopbackServer server([released = release.get_future().share()](std::string_view) {
        released.wait();
        return HttpReply{};
    });
    Http http;
    EXPECT_TRUE(Fetch(http, server.Address(), {.timeoutSeconds = 0.05f}).Failed());
    // Without this the handler would still be waiting when the server is destroyed at the end of
    // the test.
    release.set_value();
}

TEST(Device, KnowsItsLanguageAndOpensOnlyWebAndMailLinks) {
    EXPECT_EQ(Device::LanguageOfLocale("zh_TW.UTF-8"), "ChineseTraditional");
    EXPECT_EQ(Device::LanguageOfLocale("zh_CN"), "ChineseSimplified");
    // The code "kok" begins like "ko" for Korean, so the whole part before the underscore has to
    // match, not its first two letters.
    EXPECT_EQ(Device::LanguageOfLocale("kok_IN"), "Unknown");

    std::vector<std::string> opened;
    const Device device{.openLink = [&](const std::string& address) { opened.push_back(address); }};
    // "--help" could be taken for an option by a program that opens links, and the paths would
    // open local files. None of them may reach the callback.
    for (const char* address : {"", "/bin/sh", "file:///x", "--help", "https://example.org"}) device.OpenLink(address);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org"));
}

TEST(Device, KeepsOneIdThatRevealsNotTheMachine) {
    const std::string id = Device::ThisMachine().id;
    EXPECT_EQ(Device::ThisMachine().id, id);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), id.npos);
    // A machine id usually has the same form, 32 hex digits, so the checks above could not tell a
    // plain copy of it. The comparison is skipped where the file does not exist.
    if (const auto machine = ReadFile("/etc/machine-id")) {
        EXPECT_THAT(*machine, testing::Not(HasSubstr(id)));
    }
}

TEST(Device, TheDataFolderFollowsTheXdgRules) {
    // The value is copied at once, since the pointer from getenv may not outlast a later setenv.
    // An empty optional means unset, which differs from set to nothing.
    const auto kept = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const std::optional<std::string> keptHome = kept("HOME"), keptData = kept("XDG_DATA_HOME");
    // Without HOME the home folder is the user's own entry, never the root of the disk.
    const passwd* user = getpwuid(getuid());
    ASSERT_TRUE(user && user->pw_dir);
    // The entry belongs to the C library and may be overwritten by its next lookup, so the text is
    // copied.
    const std::string entry = user->pw_dir;
    // Each case gives XDG_DATA_HOME, HOME and the expected folder. A relative or empty value
    // counts as unset: "relative/games" falls back to HOME, and "relative/home" to the user's
    // entry.
    const std::tuple<const char*, const char*, std::string> cases[] = {
        {"/srv/games", "/home/a", "/srv/games/quorvi"},
        {"relative/games", "/home/a", "/home/a/.local/share/quorvi"},
        {"", "/home/a", "/home/a/.local/share/quorvi"},
        {nullptr, "/home/a", "/home/a/.local/share/quorvi"},
        {nullptr, nullptr, entry + "/.local/share/quorvi"},
        {"", "", entry + "/.local/share/quorvi"},
        {nullptr, "relative/home", entry + "/.local/share/quorvi"},
        {"/srv/games", nullptr, "/srv/games/quorvi"},
    };
    // A null value removes the variable. The same function later puts the old values back, so that
    // tests after this one find the environment unchanged.
    const auto set = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
    for (const auto& [data, home, expected] : cases) {
        set("XDG_DATA_HOME", data);
        set("HOME", home);
        EXPECT_EQ(DefaultDataFolder("quorvi"), expected)
            << (data ? data : "(unset)") << ", " << (home ? home : "(unset)");
    }
    set("HOME", keptHome ? keptHome->c_str() : nullptr);
    set("XDG_DATA_HOME", keptData ? keptData->c_str() : nullptr);
}

TEST(Input, AKeyTappedBetweenTwoFramesIsHeldForOne) {
    Input input;
    input.Push({.kind = InputEvent::Kind::Down, .key = Key::Escape});
    input.Push({.kind = InputEvent::Kind::Up, .key = Key::Escape});
    // Both events are waiting when the frame begins. Press and release may not cancel out, or a
    // quick tap would be lost; the release shows in the next frame.
    input.BeginFrame();
    EXPECT_TRUE(input.IsHeld(Key::Escape));
    input.BeginFrame();
    EXPECT_FALSE(input.IsHeld(Key::Escape));
}

}  // namespace
}  // namespace engine
