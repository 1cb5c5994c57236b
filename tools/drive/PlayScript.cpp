#include "drive/PlayScript.h"

#include <cstdio>
#include <iomanip>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>

#include "Platform/Application.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Storage/Files.h"
#include "Platform/Text/Strings.h"
#include "UI/ScreenNavigator.h"
#include "UI/Startup/StartFailureScreen.h"
#include "UI/UI.h"
#include "UI/UIController.h"
#include "drive/ContainerCount.h"
#include "drive/CrashWatch.h"
#include "drive/FrameWatch.h"
#include "drive/SpellWatch.h"
#include "drive/Driver.h"
#include "drive/VisibleWidgets.h"

namespace {

// What `remember` has kept, by name.
using Variables = std::map<std::string, std::string>;

bool StartsName(char character) { return std::isalpha(static_cast<unsigned char>(character)) || character == '_'; }
bool ContinuesName(char character) {
    return StartsName(character) || std::isdigit(static_cast<unsigned char>(character));
}

std::string EscapeForPattern(const std::string& text) {
    static const std::regex Special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(text, Special, R"(\$&)");
}

// Puts the value of every `$name` into a text; a `$` that no name follows stays as it is.
std::string Substitute(const std::string& text, const Variables& variables, bool inPattern) {
    std::string result;
    for (std::size_t index = 0; index < text.size();) {
        if (text[index] != '$' || index + 1 >= text.size() || !StartsName(text[index + 1])) {
            result += text[index++];
            continue;
        }
        std::size_t end = index + 1;
        while (end < text.size() && ContinuesName(text[end])) ++end;
        const std::string name = text.substr(index + 1, end - index - 1);
        const auto value = variables.find(name);
        if (value == variables.end()) throw std::runtime_error(Format("nothing was remembered as \"{0}\"", name));
        result += inPattern ? EscapeForPattern(value->second) : value->second;
        index = end;
    }
    return result;
}

std::regex MakePattern(const std::string& text) {
    try {
        return std::regex(text, std::regex::ECMAScript | std::regex::icase);
    } catch (const std::regex_error& error) {
        throw std::runtime_error(Format("\"{0}\" is not a pattern: {1}", text, error.what()));
    }
}

// The first figure in a text, such as 12,500 in "12,500 Cr" or -3.5 in "at -3.5 m/s".
double ReadFigure(const std::string& text) {
    static const std::regex Figure(R"(-?\d[\d,]*(\.\d+)?)");
    std::smatch match;
    if (!std::regex_search(text, match, Figure)) throw std::runtime_error(Format("\"{0}\" holds no figure", text));
    return std::stod(Strings::Replace(match.str(), ",", ""));
}

// One line of a script, read word by word.
class ScriptLine {
public:
    ScriptLine(const std::string& text, Driver& lineDriver, Variables& lineVariables)
        : words(text), driver(lineDriver), variables(lineVariables) {}

    bool IsAtEnd() { return (words >> std::ws).eof() || words.peek() == '#'; }
    bool IsAtNumber() { return !IsAtEnd() && std::isdigit(words.peek()); }
    bool IsAtQuote() { return !IsAtEnd() && words.peek() == '"'; }

    std::string ReadText() { return Substitute(ReadWord(), variables, false); }
    std::regex ReadPattern() { return MakePattern(Substitute(ReadWord(), variables, true)); }
    std::string ReadName() {
        const std::string name = ReadWord();
        if (name.empty() || !StartsName(name[0]) || !std::ranges::all_of(name, ContinuesName))
            throw std::runtime_error(Format("\"{0}\" is not a name", name));
        return name;
    }
    void Remember(const std::string& name, const std::string& value) { variables[name] = value; }

    float ReadNumber() {
        const std::string text = ReadText();
        if (const std::optional<float> number = Strings::ParseFloat(text)) return *number;
        throw std::runtime_error(Format("\"{0}\" is not a number", text));
    }

    Key ReadKey() {
        const std::string name = ReadText();
        if (const std::optional<Key> key = FindKey(name)) return *key;
        throw std::runtime_error(Format("there is no key \"{0}\"", name));
    }

    // Two numbers, or the name of a widget.
    Vector2 ReadPlace() {
        if (!IsAtNumber()) return driver.Locate(ReadText());
        const float x = ReadNumber();
        return {x, ReadNumber()};
    }

private:
    // A word, or a text in quotes in which \" stands for a quote and every other backslash stays as it is, as patterns
    // need.
    std::string ReadWord() {
        if (IsAtEnd()) throw std::runtime_error("an argument is missing");
        std::string word;
        if (!IsAtQuote()) {
            words >> word;
            return word;
        }
        words.get();
        for (char character = 0; words.get(character);) {
            if (character == '"') return word;
            if (character == '\\' && words.peek() == '"') character = static_cast<char>(words.get());
            word += character;
        }
        throw std::runtime_error("a quote is not closed");
    }

    std::istringstream words;
    Driver& driver;
    Variables& variables;
};

bool IsWithinObjectNamed(Ref<SceneObject> object, const std::string& name) {
    for (; object; object = object->GetParent())
        if (object->GetName() == name) return true;
    return false;
}

// `remember NAME "pattern"`, or `… in "name"`: keeps the first visible text that matches, or the part of it that the
// pattern's first group matches; `… from "text"` reads the text given instead, such as "$row". Single texts are tried
// before whole rows; within a `choose` block, the chosen row's texts come first.
void RememberCommand(Driver& driver, ScriptLine& line) {
    const std::string name = line.ReadName();
    const std::regex pattern = line.ReadPattern();
    std::optional<std::string> within;
    if (!line.IsAtEnd()) {
        const std::string word = line.ReadText();
        if (word == "from") {
            const std::string text = line.ReadText();
            std::smatch match;
            if (!std::regex_search(text, match, pattern))
                throw std::runtime_error(Format("\"{0}\" does not match the pattern", text));
            return line.Remember(name,
                                 Strings::Trim(match.size() > 1 && match[1].matched ? match[1].str() : match[0].str()));
        }
        if (word != "in") throw std::runtime_error("expected \"in\" or \"from\"");
        within = line.ReadText();
    }
    std::string value;
    const auto isFound = [&] {
        std::vector<VisibleWidget> widgets = ListVisibleWidgets();
        std::vector<VisibleWidget> rows = ListVisibleRows();
        std::erase_if(rows, [](const VisibleWidget& row) { return row.Text.find(" | ") == std::string::npos; });
        widgets.insert(widgets.end(), rows.begin(), rows.end());
        if (const Ref<SceneObject>& scope = driver.GetScope())
            std::ranges::stable_partition(widgets,
                                          [&](const VisibleWidget& widget) { return widget.Object->IsWithin(*scope); });
        for (const VisibleWidget& widget : widgets) {
            if (within && !IsWithinObjectNamed(widget.Object, *within)) continue;
            const std::string text = Strings::Replace(widget.Text, "\n", " | ");
            std::smatch match;
            if (!std::regex_search(text, match, pattern)) continue;
            value = match.size() > 1 && match[1].matched ? match[1].str() : match[0].str();
            return true;
        }
        return false;
    };
    if (!driver.WaitUntil(isFound)) throw DriveError("no visible text matches the pattern");
    line.Remember(name, Strings::Trim(value));
}

// `compare "figure" OP "figure"`, with OP one of < <= > >= = !=; each side is read by its first figure.
void CompareCommand(Driver&, ScriptLine& line) {
    const std::string left = line.ReadText();
    const std::string operation = line.ReadText();
    const std::string right = line.ReadText();
    const double a = ReadFigure(left), b = ReadFigure(right);
    const std::map<std::string, bool> results = {{"<", a < b},   {"<=", a <= b}, {">", a > b},
                                                 {">=", a >= b}, {"=", a == b},  {"!=", a != b}};
    const auto result = results.find(operation);
    if (result == results.end()) throw std::runtime_error(Format("\"{0}\" is not a comparison", operation));
    if (!result->second) throw std::runtime_error(Format("{0} {1} {2} does not hold", left, operation, right));
}

using ScriptCommand = void (*)(Driver&, ScriptLine&);

// `expect "text"`, or `expect "text" in "name"` for a text within the object of that name.
void ExpectCommand(Driver& driver, ScriptLine& line) {
    const std::string text = line.ReadText();
    if (line.IsAtEnd()) return driver.Expect(text);
    if (line.ReadText() != "in") throw std::runtime_error("expected \"in\"");
    driver.ExpectWithin(text, line.ReadText());
}

// `wait SECONDS`, or `wait SECONDS for "text"`: at most that long, until the text is visible.
void WaitCommand(Driver& driver, ScriptLine& line) {
    const float seconds = line.ReadNumber();
    if (line.IsAtEnd()) return driver.Wait(seconds);
    if (line.ReadText() != "for") throw std::runtime_error("expected \"for\"");
    const std::string text = line.ReadText();
    if (!driver.WaitUntil([&] { return Driver::IsVisible(text); }, seconds))
        throw DriveError(Format("\"{0}\" is not visible after {1} seconds", text, seconds));
}

void HoldCommand(Driver& driver, ScriptLine& line) {
    if (line.IsAtNumber() || line.IsAtQuote()) {
        const Vector2 place = line.ReadPlace();
        return driver.Hold(place, line.ReadNumber());
    }
    const Key key = line.ReadKey();
    driver.HoldKey(key, line.ReadNumber());
}

void DragCommand(Driver& driver, ScriptLine& line) {
    const Vector2 from = line.ReadPlace();
    driver.Drag(from, line.ReadPlace());
}

void WheelCommand(Driver& driver, ScriptLine& line) {
    const Vector2 place = line.ReadPlace();
    driver.Wheel(place, line.ReadNumber());
}

void PinchCommand(Driver& driver, ScriptLine& line) {
    const Vector2 centre = line.ReadPlace();
    const float fromSpan = line.ReadNumber();
    driver.Pinch(centre, fromSpan, line.ReadNumber());
}

void MonkeyCommand(Driver& driver, ScriptLine& line) {
    const int seed = ToInt(line.ReadNumber());
    driver.Monkey(seed, ToInt(line.ReadNumber()));
}

// `crashes`, or `crashes N` to describe up to N contacts with stations on the error stream as well: from the first,
// every frame counts what the active sector's ships run into; each prints the counts so far.
void CrashesCommand(Driver&, ScriptLine& line) {
    const std::shared_ptr<CrashTally> tally = CountCrashes();
    if (!line.IsAtEnd()) tally->toLog = ToInt(line.ReadNumber());
    std::cout << DescribeCrashes(*tally) << std::endl;
}

// `spells S`: from now on, every fleet of the active sector that keeps one state under one order, and every ship there
// that its fleet sends somewhere standing still, for more than S seconds of play is described on the error stream;
// each call prints the longest spells so far, once the first second has been watched.
void SpellsCommand(Driver&, ScriptLine& line) {
    WatchSpells(line.IsAtEnd() ? 120 : line.ReadNumber());
    if (const std::string spells = DescribeSpells(); !spells.empty()) std::cout << spells << std::endl;
    if (const std::string frames = DescribeFrames(); !frames.empty()) std::cout << frames << std::endl;
}

// `frames`: from now on, times every frame by the wall clock and the main thread's processor time, with a line a
// minute on the error stream; each call prints the figures since the call before and so far.
void FramesCommand(Driver&, ScriptLine&) {
    WatchFrames();
    if (const std::string frames = DescribeFramesSinceAsked(); !frames.empty()) std::cout << frames << std::endl;
    if (const std::string frames = DescribeFrames(); !frames.empty()) std::cout << frames << std::endl;
}

// `containers`, or `containers S` to describe them on the error stream as well, every S seconds of play from now on:
// the loose containers of the active sector, whose they are and how near the player's ships with room in their holds.
void ContainersCommand(Driver&, ScriptLine& line) {
    if (!line.IsAtEnd()) LogLooseContainers(line.ReadNumber());
    std::cout << DescribeLooseContainers() << std::endl;
}

void OpenCommand(Driver& driver, ScriptLine& line) {
    const std::string type = line.ReadText();
    driver.WaitUntil([] { return UIController::Instance() && UIController::Instance()->HasLoaded(); });
    UI::GetNavigator().NavigateToScreen(ScreenNavigationRequest{type});
    driver.Wait(0.25f);
}

const std::map<std::string, ScriptCommand> ScriptCommands = {
    {"tap", [](Driver& driver, ScriptLine& line) { driver.Tap(line.ReadPlace()); }},
    {"rightclick", [](Driver& driver, ScriptLine& line) { driver.Tap(line.ReadPlace(), MouseButton::Right); }},
    {"hold", HoldCommand},
    {"drag", DragCommand},
    {"wheel", WheelCommand},
    {"pinch", PinchCommand},
    {"key", [](Driver& driver, ScriptLine& line) { driver.PressKey(line.ReadKey()); }},
    {"type", [](Driver& driver, ScriptLine& line) { driver.Type(line.ReadText()); }},
    {"wait", WaitCommand},
    {"expect", ExpectCommand},
    {"gone", [](Driver& driver, ScriptLine& line) { driver.ExpectGone(line.ReadText()); }},
    {"screen", [](Driver&, ScriptLine&) { std::cout << DescribeScreen() << std::endl; }},
    {"shot", [](Driver& driver, ScriptLine& line) { driver.Screenshot(line.ReadText()); }},
    {"monkey", MonkeyCommand},
    {"open", OpenCommand},
    {"crashes", CrashesCommand},
    {"spells", SpellsCommand},
    {"frames", FramesCommand},
    {"containers", ContainersCommand},
    {"touch", [](Driver& driver, ScriptLine&) { driver.UseTouch(true); }},
    {"remember", RememberCommand},
    {"compare", CompareCommand},
};

// A script that needs another screen than the test's says so first: `size 844x390`.
std::optional<std::pair<int, int>> TakeStartSize(std::vector<std::string>& lines) {
    constexpr std::string_view Command = "size ";
    const auto first =
        std::ranges::find_if(lines, [](const std::string& line) { return !Strings::IsBlank(line) && line[0] != '#'; });
    if (first == lines.end() || !first->starts_with(Command)) return std::nullopt;
    const std::string size = Strings::Trim(std::exchange(*first, "").substr(Command.size()));
    int width = 0, height = 0;
    if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0)
        throw std::runtime_error(Format("\"{0}\" is not a size", size));
    return std::pair(width, height);
}

void RunScriptLine(Driver& driver, const std::string& text, const PlayOptions& options, Variables& variables) {
    ScriptLine line(text, driver, variables);
    if (line.IsAtEnd()) return;
    const std::string name = line.ReadText();
    if (name == "shot" && !options.Screenshots) return;
    const auto command = ScriptCommands.find(name);
    if (command == ScriptCommands.end()) throw std::runtime_error(Format("there is no command \"{0}\"", name));
    command->second(driver, line);
    if (!line.IsAtEnd()) throw std::runtime_error("too many arguments");
}

// A script begins in the scene that its first command names, or else where the game does.
std::string TakeStartScene(std::vector<std::string>& lines) {
    constexpr std::string_view Command = "scene ";
    const auto first =
        std::ranges::find_if(lines, [](const std::string& line) { return !Strings::IsBlank(line) && line[0] != '#'; });
    if (first == lines.end() || !first->starts_with(Command)) return "Bootstrap";
    return Strings::Trim(std::exchange(*first, "").substr(Command.size()));
}

// `repeat N` runs the lines up to its `end` N times, and `repeat N until "text"` at most N times, stopping before a
// round once the text is visible, as a fight is fought until the win is announced. `choose "pattern"` taps the rows
// that match, one after another, until the lines up to its `end` pass after one of them. Blocks may nest.
class ScriptRunner {
public:
    ScriptRunner(Driver& runDriver, const std::filesystem::path& scriptFile,
                 const std::vector<std::string>& scriptLines, const PlayOptions& runOptions, int errorsAtStart)
        : driver(runDriver), file(scriptFile), lines(scriptLines), options(runOptions), errorsBefore(errorsAtStart) {}

    void Run() {
        const std::size_t end = RunBlock(0, 1);
        if (end < lines.size()) Fail(end, Format("\"{0}\" without its block", Command(end)));
    }

private:
    // Runs the lines from `begin` `times` (at least once), up to the `end` of its block or the end of the script, and
    // returns the index where it stopped.
    std::size_t RunBlock(std::size_t begin, int times) {
        std::size_t end = lines.size();
        for (int round = 0; round < times; ++round) {
            std::size_t index = begin;
            while (index < lines.size() && Command(index) != "end" && Command(index) != "again") {
                if (Command(index) == "repeat") {
                    const auto [count, until] = ReadRepeat(index);
                    const std::size_t blockEnd = FindEnd(index + 1);
                    if (blockEnd >= lines.size()) Fail(index, "\"repeat\" without \"end\"");
                    for (int round = 0; round < count; ++round) {
                        if (until && Driver::IsVisible(Substitute(*until, variables, false))) break;
                        RunBlock(index + 1, 1);
                    }
                    index = blockEnd + 1;
                    continue;
                }
                if (Command(index) == "choose" || Command(index) == "each") {
                    index = Choose(index, Command(index) == "each") + 1;
                    continue;
                }
                RunLine(index);
                ++index;
            }
            end = index;
        }
        return end;
    }

    std::size_t FindEnd(std::size_t begin) const {
        int depth = 0;
        for (std::size_t index = begin; index < lines.size(); ++index) {
            if (IsBlock(index)) ++depth;
            if (Command(index) == "end" && depth-- == 0) return index;
        }
        return lines.size();
    }

    // The `again` of the block that begins at `begin`, or else its `end`.
    std::size_t FindAgain(std::size_t begin, std::size_t end) const {
        int depth = 0;
        for (std::size_t index = begin; index < end; ++index) {
            if (IsBlock(index)) ++depth;
            if (Command(index) == "end") --depth;
            if (Command(index) == "again" && depth == 0) return index;
        }
        return end;
    }

    bool IsBlock(std::size_t index) const {
        const std::string command = Command(index);
        return command == "repeat" || command == "choose" || command == "each";
    }

    std::string Command(std::size_t index) const {
        std::istringstream words(lines[index]);
        std::string name;
        words >> name;
        return name;
    }

    // The count of a `repeat`, and the text after its `until`, if any.
    std::pair<int, std::optional<std::string>> ReadRepeat(std::size_t index) const {
        std::istringstream words(lines[index]);
        std::string name;
        int count = -1;
        std::string rest;
        if (!(words >> name >> count) || count < 0) Fail(index, "\"repeat\" takes one count of 0 or more");
        if (!(words >> rest) || rest[0] == '#') return {count, std::nullopt};
        std::string text;
        if (rest != "until" || !(words >> std::quoted(text)) || (words >> rest && rest[0] != '#'))
            Fail(index, "\"repeat\" takes one count of 0 or more, and may end with until \"text\"");
        return {count, text};
    }

    // A row matches the pattern, does not match the one after `without`, and lies within the object named after `in`.
    struct RowChoice {
        std::regex Pattern;
        std::optional<std::regex> Without;
        std::optional<std::string> Within;

        bool Fits(const VisibleWidget& row) const {
            return std::regex_search(row.Text, Pattern) && !(Without && std::regex_search(row.Text, *Without)) &&
                   (!Within || IsWithinObjectNamed(row.Object, *Within));
        }
    };

    RowChoice ReadChoice(std::size_t index) {
        RowChoice choice;
        try {
            ScriptLine line(lines[index], driver, variables);
            line.ReadText();
            choice.Pattern = line.ReadPattern();
            while (!line.IsAtEnd()) {
                const std::string word = line.ReadText();
                if (word == "without")
                    choice.Without = line.ReadPattern();
                else if (word == "in")
                    choice.Within = line.ReadText();
                else
                    throw std::runtime_error(Format("expected \"without\" or \"in\", not \"{0}\"", word));
            }
        } catch (const std::exception& error) {
            Fail(index, error.what());
        }
        return choice;
    }

    // Taps each row that fits, top first, and runs the block after it with the row's text as `$row` and names looked
    // for first within the row:
    // for `choose`, with little patience and until the block passes, the lines after `again`, if any, leading back to
    // the rows after one that fails; for `each`, after every row, all of which must pass. Returns the index of the
    // block's `end`.
    std::size_t Choose(std::size_t index, bool every) {
        constexpr float PatienceWhileChoosing = 5;
        const std::size_t blockEnd = FindEnd(index + 1);
        if (blockEnd >= lines.size()) Fail(index, Format("\"{0}\" without \"end\"", Command(index)));
        const std::size_t again = FindAgain(index + 1, blockEnd);
        if (every && again < blockEnd) Fail(again, "\"again\" belongs to \"choose\"");
        const RowChoice choice = ReadChoice(index);
        // By their texts, as a screen that is left and opened again builds its rows anew; failing that, by the part
        // that the pattern matches, as a name on a map may gain a mark once the player knows more of the place.
        std::vector<std::string> candidates;
        driver.WaitUntil([&] {
            for (const VisibleWidget& row : ListVisibleRows())
                if (choice.Fits(row) && std::ranges::find(candidates, row.Text) == candidates.end())
                    candidates.push_back(row.Text);
            return !candidates.empty();
        });
        const auto matchedPart = [&](const std::string& text) {
            std::smatch match;
            return std::regex_search(text, match, choice.Pattern) ? match.str() : std::string();
        };
        if (candidates.empty()) Fail(index, DriveError("no visible row fits").what());
        std::string reasons;
        bool failed = false;
        for (const std::string& candidate : candidates) {
            if (std::exchange(failed, false) && again < blockEnd) {
                try {
                    RunBlock(again + 1, 1);
                } catch (const std::exception& error) {
                    Fail(index,
                         "no row that fits passes the block:" + reasons + "\n  and then: " + FirstLine(error.what()));
                }
            }
            std::vector<VisibleWidget> rows;
            std::vector<VisibleWidget>::iterator row;
            const auto isFound = [&] {
                rows = ListVisibleRows();
                // Two ships of one group side by side on a map read alike: the one that can be tapped stands for both.
                row = std::ranges::find_if(
                    rows, [&](const VisibleWidget& each) { return each.Text == candidate && each.IsUsable(); });
                if (row == rows.end())
                    row = std::ranges::find_if(rows, [&](const VisibleWidget& each) { return each.Text == candidate; });
                if (row == rows.end())
                    row = std::ranges::find_if(rows, [&](const VisibleWidget& each) {
                        return choice.Fits(each) && matchedPart(each.Text) == matchedPart(candidate);
                    });
                return row != rows.end();
            };
            driver.WaitUntil(isFound);
            if (row == rows.end() || !row->IsUsable()) {
                const std::string reason = row == rows.end() ? "no longer visible" : "covered or disabled";
                if (every) Fail(index, Format("\"{0}\" is {1}", candidate, reason));
                reasons += Format("\n  \"{0}\": {1}", candidate, reason);
                continue;
            }
            variables["row"] = row->Text;
            if (every) {
                driver.Tap(Vector2(row->Bounds.GetCentre().x, Screen::GetSize().y - row->Bounds.GetCentre().y));
                const Ref<SceneObject> scope = driver.GetScope();
                driver.SetScope(row->Object);
                try {
                    RunBlock(index + 1, 1);
                } catch (const std::exception& error) {
                    driver.SetScope(scope);
                    Fail(index, Format("after \"{0}\": {1}", row->Text, error.what()));
                }
                driver.SetScope(scope);
                continue;
            }
            const float patience = driver.GetPatience();
            const Ref<SceneObject> scope = driver.GetScope();
            const auto restore = [&] {
                driver.SetPatience(patience);
                driver.SetScope(scope);
            };
            try {
                driver.Tap(Vector2(row->Bounds.GetCentre().x, Screen::GetSize().y - row->Bounds.GetCentre().y));
                driver.SetPatience(PatienceWhileChoosing);
                driver.SetScope(row->Object);
                RunBlock(index + 1, 1);
                restore();
                return blockEnd;
            } catch (const std::exception& error) {
                restore();
                failed = true;
                reasons += Format("\n  \"{0}\": {1}", row->Text, FirstLine(error.what()));
            }
        }
        if (!every) Fail(index, "no row that fits passes the block:" + reasons);
        return blockEnd;
    }

    // A failure without the screen that it shows, indented to stand under its row.
    static std::string FirstLine(const std::string& text) {
        std::string reason;
        for (const std::string& line : Strings::Split(text, '\n')) {
            if (line.find(". On the screen:") != std::string::npos)
                return reason + line.substr(0, line.find(". On the screen:"));
            if (!reason.empty() && !line.starts_with("  ")) break;
            reason += line + "\n  ";
        }
        return Strings::Trim(reason);
    }

    void RunLine(std::size_t index) {
        try {
            RunScriptLine(driver, lines[index], options, variables);
            if (Log::GetErrorCount() > errorsBefore) throw std::runtime_error("an error was logged");
        } catch (const std::exception& error) {
            Fail(index, error.what());
        }
    }

    [[noreturn]] void Fail(std::size_t index, const std::string& reason) const {
        throw std::runtime_error(Format("{0}:{1}: {2}: {3}", file.string(), index + 1, lines[index], reason));
    }

    Driver& driver;
    const std::filesystem::path& file;
    const std::vector<std::string>& lines;
    const PlayOptions& options;
    const int errorsBefore;
    Variables variables;
};

}  // namespace

void RunPlayScript(Application& application, const std::filesystem::path& file, const PlayOptions& options) {
    std::vector<std::string> lines = Strings::Split(Files::Read(file), '\n');
    const int errorsBefore = Log::GetErrorCount();
    Driver driver(application);
    driver.UseTouch(options.Touch);
    const auto [width, height] = TakeStartSize(lines).value_or(std::pair(options.Width, options.Height));
    Screen::SetSize(width, height);
    if (options.Window) application.OpenWindow({"Veltrane", width, height});
    StartFailureScreen::LoadFirstScene(TakeStartScene(lines));
    ScriptRunner(driver, file, lines, options, errorsBefore).Run();
    if (!options.Window) return;
    application.Run();
    // A count begun by the script went on in the window: what the player saw is told once it is closed.
    if (const std::shared_ptr<CrashTally> tally = FindCrashCount()) std::cout << DescribeCrashes(*tally) << std::endl;
    if (const std::string spells = DescribeSpells(); !spells.empty()) std::cout << spells << std::endl;
    if (const std::string frames = DescribeFrames(); !frames.empty()) std::cout << frames << std::endl;
}
