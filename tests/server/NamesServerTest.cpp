/*
 * Sends names through arena registrations and boss logins and compares the codes that come back: 1
 * for an accepted name, 604 for one that reads as a name already held, 612 for one with a
 * character that does not show, 613 for one kept for the server. An id from one answer goes into
 * the next call to prove who owns a name. The last tests need no running server and call
 * PlayerNames and ServerRules directly.
 */
#include "protocol/ActivityRecords.h"
#include "protocol/ArenaRecords.h"
#include "protocol/PlayerNames.h"
#include "protocol/ServerNames.h"
#include "server/Database.h"
#include "server/ServerTest.h"

namespace {

using PlayerNames::Fault;

class NamesServer : public ServerTest {
protected:
    void SetUp() override { Open(); }

    // The empty id asks for a new player; userId, when given, is the id of a boss account and
    // proves that its name may be used in the arena.
    RegisterBody Register(const std::string& name, const std::string& userId = "")
    {
        return Data<RegisterBody>("arena/user/register",
                                  {{"id", ""}, {"name", name}, {"level", 1}, {"userId", userId}});
    }
    int RegisterCode(const std::string& name, const std::string& userId = "")
    {
        return Code("arena/user/register", {{"id", ""}, {"name", name}, {"level", 1}, {"userId", userId}});
    }
    // At the world boss, with the arena's account that the game sends along.
    Value Login(const std::string& name, const std::string& arenaId = "")
    {
        return Call("activity/login", ToJson(JsonMap{{"name", name}, {"avatar", ""}, {"id", arenaId}}));
    }
    // Gives an empty string when the answer has no data or no name, so a refused login shows up as
    // a mismatch and not as a null pointer.
    static std::string NameOf(const Value& envelope)
    {
        const Value* data = envelope.Find("data");
        const Value* name = data ? data->Find("name") : nullptr;
        return name ? name->text : "";
    }
};

TEST_F(NamesServer, ANameIsKeptComposedAndWithoutSpacesAtItsEndsAndItsOwnerTakesItToTheBoss)
{
    const struct {
        const char* typed;
        const char* kept;
    } names[] = {
        {"Alice", "Alice"},
        {"Zoë", "Zoë"},
        {"Ålice", "Ålice"},
        {"跳跳", "跳跳"},
        {"Bugs Bunny", "Bugs Bunny"},
        {"Ame\u0301lie", "Amélie"},
        {"\u00a0Hopper\u3000", "Hopper"},
        {"Clover1", "Clover1"},
        {"Rabbit 0481123", "Rabbit 0481123"},
        {"兔子048112350", "兔子048112350"},
    };
    for (const auto& [typed, kept] : names) {
        SCOPED_TRACE(typed);
        const RegisterBody player = Register(typed);
        EXPECT_EQ(player.name, kept);
        // The typed form is sent again, not the kept one, so the boss has to trim and compose it
        // too: Ame, U+0301 and lie must come back as Amélie.
        const Value boss = Login(typed, player.id);
        EXPECT_EQ(CodeOf(boss), 1);
        EXPECT_EQ(NameOf(boss), kept);
        // A login opens an account, so the name is that account's now.
        EXPECT_EQ(CodeOf(Login(typed, player.id)), 604);
    }
}

TEST_F(NamesServer, ANameThatReadsAsAnothersOrAsTheServersIsRefusedInTheArenaAndAtTheBoss)
{
    Register("Alice");
    Register("Zoë");
    Register("Bugs Bunny");
    // An invisible character counts before a clash: Alice followed by U+200B gives 612 although
    // Alice is taken. A no-break space at the end is trimmed instead, which leaves plain Alice and
    // gives 604.
    const struct {
        const char* what;
        std::string typed;
        int code;
    } refusals[] = {
        {"taken", "Alice", 604},
        {"a zero-width space after", "Alice\u200b", 612},
        {"a byte-order mark before", "\ufeffAlice", 612},
        {"a no-break space after", "Alice\u00a0", 604},
        {"a right-to-left override before", "\u202eAlice", 612},
        {"isolates of direction around", "\u2066Alice\u2069", 612},
        {"a soft hyphen inside", "Ali\u00adce", 612},
        {"a filler after", "Alice\u3164", 612},
        {"the accent typed apart", "Zoe\u0308", 604},
        {"another case", "aLICE", 604},
        {"full-width letters", "Ａｌｉｃｅ", 604},
        {"two spaces for one", "Bugs  Bunny", 604},
        {"a no-break space inside", "Bugs\u00a0Bunny", 604},
        {"a robot in English", "Clover", 613},
        {"a robot in another case", "cLOVER", 613},
        {"a robot in simplified Chinese", "酸酸", 613},
        {"a robot in traditional Chinese", "阿薊", 613},
        {"a made name in English", "Rabbit 04811235", 613},
        {"a made name in Chinese", "兔子04811235", 613},
        {"a made name with full-width digits", "兔子０４８１１２３５", 613},
    };
    for (const auto& [what, typed, code] : refusals) {
        SCOPED_TRACE(what);
        EXPECT_EQ(RegisterCode(typed), code);
        EXPECT_EQ(CodeOf(Login(typed)), code);
    }
    // None of them opened an account.
    const RegisterBody ann = Register("Ann");
    // The four beside the robots are Alice, Zoë, Bugs Bunny and Ann; a refused registration that
    // still made a member would raise the count.
    EXPECT_EQ(Data<RankBody>("arena/user/rankingList", {{"arenaId", ann.arenaId}, {"id", ann.id}}).rankList.size(),
              size_t(rules.arena.robots + 4));
}

TEST_F(NamesServer, TheBossTakesAPlayersNameOnlyFromItsOwnerAndTheArenaLikewise)
{
    const RegisterBody alice = Register("Alice"), bob = Register("Bob");
    // No id, then another player's id, then the owner's: only the last passes, and it does so in
    // another case, since names are compared by key.
    EXPECT_EQ(CodeOf(Login("Alice")), 604);
    EXPECT_EQ(CodeOf(Login("Alice", bob.id)), 604);
    EXPECT_EQ(CodeOf(Login("alice", alice.id)), 1);

    // A name chosen at the boss first is that player's in the arena too.
    const Value moss = Login("Moss");
    ASSERT_EQ(CodeOf(moss), 1);
    const std::string mossId = moss.Find("data")->Find("id")->text;
    EXPECT_EQ(RegisterCode("Moss"), 604);
    // Fern's login opens a second boss account, whose id is real but is not the one that holds
    // Moss, so the name stays refused until mossId is sent.
    EXPECT_EQ(RegisterCode("MOSS", Data<ActivityUserData>("activity/login", {{"name", "Fern"}}).id), 604);
    EXPECT_EQ(Register("Moss", mossId).name, "Moss");
    EXPECT_EQ(CodeOf(Login("Moss")), 604);
}

TEST_F(NamesServer, NobodyTakesTheNameOfARobotOfTheTools)
{
    robotTools = true;
    // SetUp opened the server before robotTools was set, so it is opened again with the tools on.
    Open();
    const std::string detail = R"({"epoch":1,"soldierDatas":[{"soliderID":"C11","soliderPos":"0,0,0","soliderAtk":5,)"
                               R"("soliderHp":50,"soldierLevel":1,"soldierAtkSpd":1}],"totalLevel":1})";
    ASSERT_EQ(
        Code("arena/robot/addRobot", {{"arenaPower", 0}, {"name", " Mike\u00a0"}, {"score", 900}, {"detail", detail}}),
        1);
    // The robot's name was sent with spaces at both ends and still blocks MIKE, so it is trimmed
    // and compared as a player's is.
    EXPECT_EQ(RegisterCode("MIKE"), 604);
    EXPECT_EQ(CodeOf(Login("mike")), 604);
    // Nor may the tools give a robot a name that hides a character.
    EXPECT_EQ(
        Code("arena/robot/addRobot", {{"arenaPower", 0}, {"name", "Mi\u200bke"}, {"score", 900}, {"detail", detail}}),
        612);

    std::string alias;
    // The list shows the robot under ServerNames::Robot of its name. Without a match alias stays
    // empty, and the test stops before it asks for a removal.
    for (const RobotData& robot : Data<std::vector<RobotData>>("arena/robot/getAllRobot", {}))
        if (robot.name == ServerNames::Robot("Mike"))
            alias = robot.id;
    ASSERT_FALSE(alias.empty());
    ASSERT_EQ(Code("arena/robot/removeRobot", {{"robotId", alias}}), 1);
    EXPECT_EQ(Register("MIKE").name, "MIKE");
}

TEST_F(NamesServer, AnOlderFileKeepsItsNamesAndTheirClashesAndTakesNoNameThatReadsAsOneOfThem)
{
    const RegisterBody carol = Register("Carol");
    ASSERT_EQ(CodeOf(Login("Dora")), 1);
    server.reset();
    // Names as an older server took them, before they were compared by their keys.
    const std::string dana(32, 'd'), danaToo(32, 'e'), erin(32, 'f');
    {
        // The server was reset first, and this block ends before Open starts another, so the two
        // never work on the file together.
        Database db(folder.Path() / "server.db");
        MakeOlder(db, 2);
        const int64_t arena =
            db.Integer("SELECT arena FROM members WHERE id = ?", {std::string_view(carol.id)}).value();
        // Dana and dana have the same key, a clash that registration would refuse, so the rows are
        // written directly. The ids differ from their first character, and so do the aliases cut
        // from them.
        for (const auto& [id, name] : {std::pair{dana, "Dana"}, {danaToo, "dana"}, {erin, "Erin\u200b"}})
            db.Run("INSERT INTO members (id, alias, robot, name, arena, score) VALUES (?, ?, 0, ?, ?, 1000)",
                   {std::string_view(id), std::string_view(id.substr(0, 16)), std::string_view(name), arena});
    }
    Open();

    // Each keeps the name it had, as it logs in by its id.
    const auto nameOf = [&](const std::string& id) {
        return Data<RegisterBody>("arena/user/register", {{"id", id}, {"name", ""}, {"level", 0}}).name;
    };
    EXPECT_EQ(nameOf(dana), "Dana");
    EXPECT_EQ(nameOf(danaToo), "dana");
    EXPECT_EQ(nameOf(erin), "Erin\u200b");
    // No new name reads as one of them.
    for (const char* name : {"DANA", "carol", "Erin", "dora"})
        EXPECT_EQ(RegisterCode(name), 604) << name;
    EXPECT_EQ(CodeOf(Login("Dana", dana)), 604) << "another holds a name that reads alike";
    EXPECT_EQ(CodeOf(Login("Carol", carol.id)), 1);
}

TEST(ServerWords, TellHowTheServersNamesReadInEachLanguage)
{
    // Tab-separated columns: the entry, then its three wordings. The line with # is no entry, a
    // line may end in CRLF, and {0} marks where the number stands, with text allowed after it.
    const auto words = PlayerNames::ServerWords::Read("# Names\n"
                                                      "Name.Rabbit\tRabbit {0}\t兔子{0}\t兔子{0}号\r\n"
                                                      "Robot.Quill\tQuill\t羽毛\t羽毳\n"
                                                      "Other\tWord\t字\t字\n");
    EXPECT_TRUE(words.HasRobot("Quill"));
    EXPECT_FALSE(words.HasRobot("Other"));
    // The number has exactly eight digits, so seven or nine do not read as the server's. The whole
    // name must match, which leaves Quill1 and Rabbit12345678 free; Word is free because its entry
    // does not start with Robot.
    const struct {
        const char* name;
        bool readsAsServers;
    } names[] = {{"Quill", true},
                 {"QUILL", true},
                 {"羽毛", true},
                 {"羽毳", true},
                 {"Word", false},
                 {"Quill1", false},
                 {"Rabbit 12345678", true},
                 {"rabbit 12345678", true},
                 {"兔子12345678", true},
                 {"兔子12345678号", true},
                 {"Rabbit 1234567", false},
                 {"Rabbit 123456789", false},
                 {"Rabbit 1234567a", false},
                 {"Rabbit12345678", false}};
    for (const auto& [name, readsAsServers] : names)
        EXPECT_EQ(words.ReadsAsServers(PlayerNames::Key(name)), readsAsServers) << name;

    // The test of Check reads this same Robot line without an error; what is absent here is the
    // Name.Rabbit entry, and a text without it is refused.
    EXPECT_THROW(PlayerNames::ServerWords::Read("Robot.Quill\tQuill\t羽毛\t羽毛\n"), DataError);
}

TEST(ServerWords, NameEveryRobotOfTheRules)
{
    ServerRules rules = [] {
        const ServiceScope scope;
        return ServerRules::Load();
    }();
    EXPECT_NO_THROW(rules.Check());
    // A robot with no entry among the server's words makes Check throw, so a name added to the
    // rules needs its words as well.
    rules.robots.names.push_back("Nameless");
    EXPECT_THROW(rules.Check(), DataError);
}

TEST(PlayerNames, KeepANameComposedAndTellWhatIsWrongWithIt)
{
    const auto words = PlayerNames::ServerWords::Read("Name.Rabbit\tRabbit {0}\t兔子{0}\t兔子{0}\n"
                                                      "Robot.Quill\tQuill\t羽毛\t羽毛\n");
    // Length counts characters, not bytes: 16 Chinese ones pass at 48 bytes, 17 are Unsafe. Spaces
    // at the ends are trimmed but a tab is not, and a byte that is no UTF-8 becomes U+FFFD.
    const struct {
        std::string typed;
        std::string name;
        Fault fault;
    } names[] = {
        {"Zoe\u0308", "Zoë", Fault::None},
        {" \u00a0Léa Chen\u2003", "Léa Chen", Fault::None},
        {"一二三四五六七八九十一二三四五六", "一二三四五六七八九十一二三四五六", Fault::None},
        {"\u00a0\u3000 ", "", Fault::Empty},
        {"", "", Fault::Empty},
        {"一二三四五六七八九十一二三四五六七", "一二三四五六七八九十一二三四五六七", Fault::Unsafe},
        {"tab\t", "tab\t", Fault::Unsafe},
        {"a<b", "a<b", Fault::Unsafe},
        {"\xff", "\ufffd", Fault::Unsafe},
        {"Robot.Quill", "Robot.Quill", Fault::Unsafe},
        {"Rabbit.12345678", "Rabbit.12345678", Fault::Unsafe},
        {"Al\u200dice", "Al\u200dice", Fault::Invisible},
        {"Alice\ufe0f", "Alice\ufe0f", Fault::Invisible},
        {"\u2067Alice", "\u2067Alice", Fault::Invisible},
        {"quill", "quill", Fault::Reserved},
        {"兔子12345678", "兔子12345678", Fault::Reserved},
    };
    for (const auto& [typed, name, fault] : names) {
        SCOPED_TRACE(typed);
        const PlayerNames::Checked checked = PlayerNames::Check(typed, words);
        EXPECT_EQ(checked.name, name);
        EXPECT_EQ(int(checked.fault), int(fault));
        EXPECT_EQ(checked.key, PlayerNames::Key(name));
    }
    // A decomposed name of 16 characters and accents is 16 characters once composed.
    EXPECT_TRUE(PlayerNames::Check(std::string(8, 'a') + std::string(8, 'e') + "\u0301", words).Passes());
}

TEST(PlayerNames, CompareNamesThatReadAlikeAsOne)
{
    // ß folds to ss, full-width letters to plain ones and a run of spaces to one. Accents and the
    // presence of a space still count, so Zoë is not Zoe and ab is not a b.
    const struct {
        const char *one, *other;
        bool alike;
    } pairs[] = {
        {"Zoë", "Zoe\u0308", true},  {"Alice", "ALICE", true},  {"Alice", "Ａｌｉｃｅ", true},
        {"a b", "a  b", true},       {"a b", "a\u00a0b", true}, {"a b", "a\u3000b", true},
        {"Straße", "STRASSE", true}, {"Ålice", "Alice", false}, {"跳跳", "跳跃", false},
        {"ab", "a b", false},        {"Zoë", "Zoe", false},     {"Rabbit1", "Rabbit 1", false},
    };
    for (const auto& [one, other, alike] : pairs)
        EXPECT_EQ(PlayerNames::Key(one) == PlayerNames::Key(other), alike) << one << " / " << other;
}

} // namespace
