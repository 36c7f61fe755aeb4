/*
 * Runs small play scripts against a real scene and checks the exit code and the printed report.
 * Code 0 means that all expectations held, 1 that some check or UI command failed, and 2 that the
 * script or its data was unusable. The fixture writes a scene with a Gauge component, whose
 * registered fields and operations are what the scripts read, set and call. UI commands go through
 * process-wide ScriptDriver hooks, which the fixture saves and restores around each test.
 */
#include "platform/script/ScriptRunner.h"

#include <sstream>

#include "../data/AssetFixture.h"
#include "platform/core/Log.h"
#include "platform/data/Template.h"
#include "platform/script/ScriptDriver.h"

namespace {
using namespace plat;

// The component the scripts act on. Scripts reach it by the names given in describe, so presses,
// which is not registered there, cannot be addressed from a script.
class Gauge : public Behaviour {
public:
    float level = 0;
    List<int> marks;
    List<Ref<SceneObject>> lamps;
    int presses = 0;
    void Press() { ++presses; }
    void Fill(float by) { level += by; }
    // Throws on purpose, to show that a fault inside an operation does not end the script.
    void Break() { throw Fault("gauge broke"); }
    static void describe(Schema<Gauge>& s) {
        s.field("level", &Gauge::level).field("marks", &Gauge::marks).field("lamps", &Gauge::lamps);
        s.op("Press", &Gauge::Press).op("Fill", &Gauge::Fill).op("Break", &Gauge::Break);
    }

protected:
    // 1/64 has an exact binary form, so 64 additions give exactly 1 and a script may compare the
    // level with ==.
    void onUpdate() override { level += 1.f / 64; }  // one per second of frames
};
GB_COMPONENT(Gauge);

// Clones its template as the scene starts, as the level controller does.
class Cloner : public Behaviour {
public:
    Template level;
    static void describe(Schema<Cloner>& s) { s.field("level", &Cloner::level); }

protected:
    // The clone is made while the scene loads, so a template that cannot be cloned shows up as a
    // fault of the load command.
    void onCreate() override { instantiate(level); }
};
GB_COMPONENT(Cloner);

// Holds the world, the asset folder and the output for a test. A world is kept from one run() to
// the next within the same test, so a scene loaded by one script is still there for the following
// one.
struct ScriptRunnerTest : AssetFixture {
    std::ostringstream out;
    // Copied before a test body can replace a hook; the destructor puts it back. Without that, a
    // later test could call a lambda whose captured locals are gone.
    ScriptDriver saved = ScriptDriver::hooks();

    ScriptRunnerTest() {
        // Red is active and Green is not, so both forms of "expect active" have something to hold
        // on. The lamps entries are scene references, which lets a script address an object
        // through a field.
        write("scenes/Dial.json", R"({"format": 1, "objects": [
          { "name": "Panel", "components": [ { "type": "Gauge", "marks": [2, 4, 8],
              "lamps": ["@Panel/Red", "@Panel/Green"] } ],
            "children": [ { "name": "Red" }, { "name": "Green", "active": false } ] } ]})");
    }
    ~ScriptRunnerTest() override { ScriptDriver::hooks() = saved; }

    // Clears the output first, so that it holds the report of this run alone. "t.play" is the name
    // that prefixes messages, and "Dial" is the scene that a start command loads.
    int run(const std::string& text) {
        out.str("");
        ScriptRunner r(h.world(), assets, out, {"t.play", "Dial"});
        return r.runText(text);
    }
    // The summary is the last line of the report; messages about failures come before it.
    std::string lastLine() {
        std::string s = out.str(), line, last;
        std::istringstream in(s);
        while (std::getline(in, line)) last = line;
        return last;
    }
};

TEST_F(ScriptRunnerTest, ExpectationsHoldAndTheSummaryCountsThem) {
    // The level is set to 0 just before the wait, so one second of frames brings it to exactly 1.
    // Fill makes it 1.5, and the until then needs 33 more frames to pass 2 (1.5 + 33/64), well
    // inside its one second timeout. A pref that was not set reads as 0.
    int code = run(R"(
start                      # the start scene
expect scene Dial
expect Gauge.marks[1] == 4
expect active Panel/Red
expect !active Panel/Green
expect active Gauge.lamps[0]
set Gauge.marks[2] 16
expect Gauge.marks[2] == 16
set Gauge.level 0
wait 1
expect Gauge.level == 1
call Gauge.Fill 0.5
expect Gauge.level >= 1.5
until Gauge.level > 2 timeout 1
pref set Cash int 300
expect pref Cash == 300
pref set ratio float 0.25
expect pref ratio == 0.25
expect pref never == 0
)");
    EXPECT_EQ(code, 0) << out.str();
    // Eleven expect lines and one until; set, call, wait and pref set are not counted.
    EXPECT_EQ(lastLine(), "12 passed, 0 failed");
}

TEST_F(ScriptRunnerTest, FailedExpectationPrintsLineExpressionAndActualValue) {
    // Neither the failed expect nor the until that runs out stops the script: the last line still
    // runs and is the one that passes.
    int code = run("start\nexpect Gauge.marks[0] == 3\nuntil log \"never\" timeout 0.5\nexpect scene Dial\n");
    EXPECT_EQ(code, 1);
    EXPECT_EQ(out.str(),
              "t.play:2: expect Gauge.marks[0] == 3: actual 2\n"
              "t.play:3: until log \"never\": actual not in the log after 0.5 s\n"
              "1 passed, 2 failed\n");
}

TEST_F(ScriptRunnerTest, BadScriptsAndMissingDataExitWithTwo) {
    struct Case {
        const char* script;
        const char* message;
    };
    // The first two rows depend on no scene being loaded yet, so they must stay ahead of the rows
    // that begin with start. Some rows fail while the text is parsed, others when the command
    // runs; both end with code 2. Messages from a running command repeat the command before the
    // cause.
    const Case cases[] = {
        // before any scene is loaded
        {"expect Gauge.level == 0\n", "t.play:1: expect Gauge.level == 0: no live Gauge in the loaded scenes"},
        {"load Nowhere\n", "t.play:1: load Nowhere: scene \"Nowhere\" not found; staying in no scene"},
        {"jump 3\n", "t.play:1: unknown command \"jump\""},
        {"key\n", "t.play:1: expected key down|up|tap KEY"},
        {"ads\n", "t.play:1: expected ads next earned|skipped|failed|unavailable"},
        {"wait soon\n", "t.play:1: expected seconds, got \"soon\""},
        {"expect Gauge.level ~ 3\n", "t.play:1: unknown comparison \"~\" (== != < <= > >=)"},
        {"expect \"unterminated\n", "t.play:1: unterminated string"},
        {"pref set Cash int 2.5\n", "t.play:1: expected an integer, got \"2.5\""},
        {"start\nexpect Crane.speed == 1\n", "t.play:2: expect Crane.speed == 1: unknown type \"Crane\""},
        {"start\nexpect Gauge.speed == 1\n", "t.play:2: expect Gauge.speed == 1: Gauge has no field \"speed\""},
        {"start\nexpect Gauge.marks[7] == 1\n",
         "t.play:2: expect Gauge.marks[7] == 1: Gauge.marks[7]: no such element (value [2, 4, 8])"},
        {"start\nexpect active Panel/Blue\n", "t.play:2: expect active Panel/Blue: no object at \"Panel/Blue\""},
        {"start\ncall Gauge.Fill\n", "t.play:2: call Gauge.Fill: Gauge.Fill: needs an argument (float)"},
        {"start\nset Gauge.level \"high\"\n",
         "t.play:2: set Gauge.level \"high\": Gauge.level: expected number, got \"high\""},
        {"start\nclick Panel/Red\n", "t.play:2: click Panel/Red: click needs the UI model (not built in)"},
    };
    // With no hook installed, click must report that the UI model is absent instead of calling an
    // empty function.
    ScriptDriver::hooks().click = nullptr;
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.script), 2) << c.script;
        // Compares the first line alone, because a summary line may follow it.
        EXPECT_EQ(out.str().substr(0, out.str().find('\n')), c.message) << c.script;
    }
}

TEST_F(ScriptRunnerTest, NumbersAndSizesOutOfRangeAreBadScripts) {
    std::string longLine = "expect Gauge." + std::string(1 << 20, 'a') + " == 1\n";
    // This text also breaks the line length limit, yet the message is about the total size and
    // names no line: the size is checked before the text is split into lines.
    std::string hugeText = "# " + std::string(10 << 20, 'a') + "\n";
    std::string manyLines;
    for (std::size_t i = 0; i <= PlayScript::kMaxCommands; ++i) manyLines += "frames 0\n";
    struct Case {
        std::string script;
        std::string message;
    };
    // The two caps agree at 64 frames a second: 3600 * 64 = 230400. The set row stays under the
    // 4096 characters for a line, so that the limit on a single word is the one it meets.
    const Case cases[] = {
        // 40000000 s used to overflow the frame count and return at once; 30000000 s ran for ever.
        {"wait 40000000\n", "t.play:1: expected at most 3600 seconds, got \"40000000\""},
        {"wait 30000000\n", "t.play:1: expected at most 3600 seconds, got \"30000000\""},
        {"wait 1e300\n", "t.play:1: expected at most 3600 seconds, got \"1e300\""},
        {"until scene Dial timeout 4000\n", "t.play:1: expected at most 3600 seconds, got \"4000\""},
        {"frames 1e7\n", "t.play:1: expected a whole number of frames, at most 230400"},
        {"drag Panel 1 1 300000\n", "t.play:1: expected a whole number of frames (1 or more), at most 230400"},
        {longLine, "t.play:1: line longer than 4096 characters"},
        {hugeText, "t.play: more than 4 MB"},
        {"set Gauge." + std::string(2000, 'b') + " 1\n", "t.play:1: a word or address longer than 1024 characters"},
        {manyLines, "t.play:100001: more than 100000 commands (includes counted)"},
    };
    for (const auto& c : cases) {
        // The message is cut to 60 characters, or a failure would print megabytes of script.
        EXPECT_EQ(run(c.script), 2) << c.script.substr(0, 60);
        EXPECT_EQ(out.str().substr(0, out.str().find('\n')), c.message) << c.script.substr(0, 60);
    }
    // Parsed but not run, since running it would play through two hours of frames.
    EXPECT_TRUE(PlayScript::parse("wait 3600\nframes 230400\nuntil scene Dial timeout 3600\n"));  // the caps themselves
}

// A level whose template failed to clone used to play on as an empty level with exit 0.
TEST_F(ScriptRunnerTest, ASceneThatLoadsWithoutItsLevelIsBadData) {
    // Scene references are only known when the clone is made, so the template passes its check.
    write("prefabs/level.json", R"({"format": 1, "components": [{"type": "Gauge", "lamps": ["@Nowhere"]}]})");
    // The Cloner in this scene instantiates the template as it is created, which is when @Nowhere
    // turns out to match no object.
    write("scenes/Site.json", R"({"format": 1, "objects": [{"name": "Level", "components": [
      {"type": "Cloner", "level": "prefab:prefabs/level.json"}]}]})");
    // The second line would hold if the script went on, so code 2 shows that the load itself ended
    // the run.
    EXPECT_EQ(run("load Site\nexpect scene Site\n"), 2);
    EXPECT_NE(out.str().find("t.play:1: load Site: scene \"Site\" loaded without a part: cannot clone prefab:"),
              std::string::npos)
        << out.str();
}

TEST_F(ScriptRunnerTest, AFaultInAnOperationIsLoggedAndTheScriptGoesOn) {
    // Code 0 covers three things: Break did not end the run, Press could still be called, and the
    // fault text reached the log.
    EXPECT_EQ(run("start\ncall Gauge.Break\ncall Gauge.Press\nexpect log \"fault: gauge broke\"\n"), 0) << out.str();
}

TEST_F(ScriptRunnerTest, NoFaultOnTheWayHoldsUntilTheFirstOne) {
    Log::clear();
    EXPECT_EQ(run("start\ncall Gauge.Press\nexpect !log \"fault\"\ncall Gauge.Break\nexpect !log \"fault\"\n"), 1)
        << out.str();
    EXPECT_EQ(out.str().find("t.play:3:"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("t.play:5: expect !log \"fault\": actual in the log"), std::string::npos) << out.str();
}

TEST_F(ScriptRunnerTest, UiCommandsGoThroughTheDriverHooks) {
    std::vector<std::string> seen;
    // A hook returns an empty string on success and the reason otherwise. A reason counts as a
    // failed check, giving code 1 rather than 2, and the script goes on to the drag.
    ScriptDriver::hooks().click = [&](SceneObject& o) -> std::string {
        if (!o.activeInHierarchy()) return "inactive";
        seen.push_back("click " + o.name);
        return {};
    };
    ScriptDriver::hooks().drag = [&](SceneObject& o, ScriptDriver::DragPhase p, Vec2 d) -> std::string {
        seen.push_back(o.name + (p == ScriptDriver::DragPhase::Move ? " move " + formatNumber(d.x, true) : " edge"));
        return {};
    };
    EXPECT_EQ(run("start\nclick Panel/Red\nclick Panel/Green\ndrag Panel 10 0 2\n"), 1);
    // The drag of 10 over 2 frames arrives as two moves of 5, between one call at the start and
    // one at the end.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"click Red", "Panel edge", "Panel move 5", "Panel move 5", "Panel edge"}));
    EXPECT_EQ(out.str(), "t.play:3: click Panel/Green: inactive\n0 passed, 1 failed\n");
}

TEST_F(ScriptRunnerTest, IncludedFilesComeFromTheScriptsFolderAndReportTheirOwnLines) {
    write("scripts/shared/dial.inc", "start\nexpect scene Dial\n\nexpect Gauge.marks[0] == 3\n");
    std::string main = (root / "scripts/levels/one.play").string();
    // Messages name the included file by its tidied path, without the "levels/.." step, so the
    // expected text is normalised the same way.
    std::string shared = (root / "scripts/shared/dial.inc").lexically_normal().generic_string();
    // The script's path is given but no such file is written: its text comes from runText, and the
    // path serves to find the includes and to label messages.
    ScriptRunner r(h.world(), assets, out, {main, "Dial"});
    // The failure inside the included file does not stop the outer script, whose own expectation
    // is the second of the two that pass.
    EXPECT_EQ(r.runText("include ../shared/dial.inc\nexpect active Panel/Red\n"), 1);
    EXPECT_EQ(out.str(), shared + ":4: expect Gauge.marks[0] == 3: actual 2\n2 passed, 1 failed\n");

    out.str("");
    ScriptRunner missing(h.world(), assets, out, {main, "Dial"});
    EXPECT_EQ(missing.runText("start\ninclude ../shared/none.inc\n"), 2);
    std::string gone = (root / "scripts/shared/none.inc").lexically_normal().generic_string();
    EXPECT_EQ(out.str(), main + ":2: cannot read included file " + gone + "\n0 passed, 0 failed\n");
}

}  // namespace
