#include "drive/PlayScript.h"

#include <cstdio>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>

#include "Platform/Application.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Storage/Files.h"
#include "Platform/Text/Strings.h"
#include "UI/ScreenNavigator.h"
#include "UI/UI.h"
#include "UI/UIController.h"
#include "drive/Driver.h"
#include "drive/VisibleWidgets.h"

namespace {

// One line of a script, read word by word.
class ScriptLine {
public:
    ScriptLine(const std::string& text, Driver& lineDriver) : words(text), driver(lineDriver) {}

    bool IsAtEnd() { return (words >> std::ws).eof() || words.peek() == '#'; }
    bool IsAtNumber() { return !IsAtEnd() && std::isdigit(words.peek()); }
    bool IsAtQuote() { return !IsAtEnd() && words.peek() == '"'; }

    std::string ReadText() {
        std::string text;
        if (IsAtEnd() || !(words >> std::quoted(text))) throw std::runtime_error("an argument is missing");
        return text;
    }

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
    std::istringstream words;
    Driver& driver;
};

using ScriptCommand = void (*)(Driver&, ScriptLine&);

// `expect "text"`, or `expect "text" in "name"` for a text within the object of that name.
void ExpectCommand(Driver& driver, ScriptLine& line) {
    const std::string text = line.ReadText();
    if (line.IsAtEnd()) return driver.Expect(text);
    if (line.ReadText() != "in") throw std::runtime_error("expected \"in\"");
    driver.ExpectWithin(text, line.ReadText());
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
    {"wait", [](Driver& driver, ScriptLine& line) { driver.Wait(line.ReadNumber()); }},
    {"expect", ExpectCommand},
    {"gone", [](Driver& driver, ScriptLine& line) { driver.ExpectGone(line.ReadText()); }},
    {"screen", [](Driver&, ScriptLine&) { std::cout << DescribeScreen() << std::endl; }},
    {"shot", [](Driver& driver, ScriptLine& line) { driver.Screenshot(line.ReadText()); }},
    {"monkey", MonkeyCommand},
    {"open", OpenCommand},
    {"touch", [](Driver& driver, ScriptLine&) { driver.UseTouch(true); }},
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

void RunScriptLine(Driver& driver, const std::string& text, const PlayOptions& options) {
    ScriptLine line(text, driver);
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

// `repeat N` runs the lines up to its `end` N times; blocks may nest.
class ScriptRunner {
public:
    ScriptRunner(Driver& runDriver, const std::filesystem::path& scriptFile, const std::vector<std::string>& scriptLines,
                 const PlayOptions& runOptions, int errorsAtStart)
        : driver(runDriver), file(scriptFile), lines(scriptLines), options(runOptions), errorsBefore(errorsAtStart) {}

    void Run() {
        const std::size_t end = RunBlock(0, 1);
        if (end < lines.size()) Fail(end, "\"end\" without \"repeat\"");
    }

private:
    // Runs the lines from `begin` `times` (at least once), up to the `end` of its block or the end of the script, and
    // returns the index where it stopped.
    std::size_t RunBlock(std::size_t begin, int times) {
        std::size_t end = lines.size();
        for (int round = 0; round < times; ++round) {
            std::size_t index = begin;
            while (index < lines.size() && Command(index) != "end") {
                if (Command(index) == "repeat") {
                    const int count = ReadCount(index);
                    const std::size_t blockEnd = FindEnd(index + 1);
                    if (blockEnd >= lines.size()) Fail(index, "\"repeat\" without \"end\"");
                    if (count > 0) RunBlock(index + 1, count);
                    index = blockEnd + 1;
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
            if (Command(index) == "repeat") ++depth;
            if (Command(index) == "end" && depth-- == 0) return index;
        }
        return lines.size();
    }

    std::string Command(std::size_t index) const {
        std::istringstream words(lines[index]);
        std::string name;
        words >> name;
        return name;
    }

    int ReadCount(std::size_t index) const {
        std::istringstream words(lines[index]);
        std::string name;
        int count = -1;
        std::string rest;
        if (!(words >> name >> count) || count < 0 || (words >> rest && rest[0] != '#'))
            Fail(index, "\"repeat\" takes one count of 0 or more");
        return count;
    }

    void RunLine(std::size_t index) {
        try {
            RunScriptLine(driver, lines[index], options);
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
    Scenes::Load(TakeStartScene(lines));
    ScriptRunner(driver, file, lines, options, errorsBefore).Run();
    if (options.Window) application.Run();
}
