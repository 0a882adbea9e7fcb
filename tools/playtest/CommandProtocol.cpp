/*
 * Turns one line of text into one call on the driver and a JSON answer. The line is split into
 * words, the first word picks an entry of the command table, the entry's word limits are checked,
 * and its function parses the arguments, calls the driver and fills in the answer. Trouble on the
 * way is thrown as an exception, which Execute turns into an answer with `ok` false. The words are
 * views into the caller's text and are not copied, so that text must stay alive throughout the
 * call.
 */
#include "playtest/CommandProtocol.h"

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/input/Input.h"
#include "playtest/Driver.h"

namespace playtest {

using nlohmann::ordered_json;

namespace {

/// A command that cannot be run as written.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A command line split at white space, keeping where each word begins so that a last argument can run to the end.
class CommandLine {
public:
    // Cuts line breaks off the end: "step 5\r\n" becomes "step 5". With nothing else in the line
    // the search gives `npos`, and adding 1 wraps it to 0, which leaves an empty text.
    explicit CommandLine(std::string_view line) : text(line.substr(0, line.find_last_not_of("\r\n") + 1)) {
        for (size_t at = 0;;) {
            at = text.find_first_not_of(kSpaces, at);
            if (at == std::string_view::npos) break;
            // The last word has no space after it, so the search gives `npos` and the text's size
            // stands in. In "step  60" the words span 0 to 4 and 6 to 8.
            const size_t end = std::min(text.find_first_of(kSpaces, at), text.size());
            words.push_back(text.substr(at, end - at));
            at = end;
        }
    }

    size_t Count() const { return words.size(); }
    // The index is not checked; the commands rely on the word limits that Execute tests before it
    // runs them.
    std::string_view operator[](size_t index) const { return words[index]; }
    /// The line from word `index` to its end as written, inner and trailing spaces and all, but for a line break;
    /// empty when there is no such word.
    std::string_view From(size_t index) const {
        // Each word points into `text`, so the difference of the two pointers is the word's
        // offset. In "pref name text a  b", word 3 gives "a  b" with both spaces.
        return index < words.size() ? text.substr(size_t(words[index].data() - text.data())) : std::string_view();
    }

private:
    static constexpr std::string_view kSpaces = " \t\r\n";

    std::string_view text;
    std::vector<std::string_view> words;
};

/// The whole of `word` read as a `Number`, which must be finite; `what` names it in the error.
template <class Number>
Number ParseNumber(std::string_view word, std::string_view what) {
    // The parser takes neither a leading space nor a plus sign. It must also stop at the word's
    // end: as an int, "1.5" stops at the point and "12x" at the x, and both are refused, as is a
    // number too large for the type.
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) {
        throw CommandError(fmt::format("{} must be a number, not \"{}\"", what, word));
    }
    if constexpr (std::is_floating_point_v<Number>) {
        // "inf" and "nan" parse without an error for floating types, so they need a check of their
        // own.
        if (!std::isfinite(value)) throw CommandError(fmt::format("{} must be finite, not \"{}\"", what, word));
    }
    return value;
}

/// The value that `choices` pairs with `word`.
template <class Value, size_t N>
Value ParseChoice(std::string_view word, const std::array<std::pair<std::string_view, Value>, N>& choices,
                  std::string_view what) {
    for (const auto& [name, value] : choices) {
        if (word == name) return value;
    }
    std::string names;
    // Joins the names for the error: four give "down, move, up or cancel" and two give "down or
    // up".
    for (size_t i = 0; i < N; ++i)
        names += fmt::format("{}{}", i == 0 ? "" : i + 1 == N ? " or " : ", ", choices[i].first);
    throw CommandError(fmt::format("{} is {}, not \"{}\"", what, names, word));
}

constexpr std::array<std::pair<std::string_view, platform::TouchPhase>, 4> kTouchPhases{{
    {"down", platform::TouchPhase::Began},
    {"move", platform::TouchPhase::Moved},
    {"up", platform::TouchPhase::Ended},
    {"cancel", platform::TouchPhase::Canceled},
}};
constexpr std::array<std::pair<std::string_view, bool>, 2> kKeyStates{{{"down", true}, {"up", false}}};
constexpr std::array<std::pair<std::string_view, bool>, 2> kNetworkStates{{{"on", true}, {"off", false}}};
constexpr std::array<std::pair<std::string_view, AdFill>, 3> kAdFills{{
    {"video", AdFill::Video},
    {"interstitial", AdFill::Interstitial},
    {"none", AdFill::None},
}};
constexpr std::array<std::pair<std::string_view, bool>, 2> kBotStates{{{"on", true}, {"off", false}}};
constexpr std::array<std::pair<std::string_view, bool>, 2> kAppStates{{{"foreground", true}, {"background", false}}};

/// One command of the protocol: its word, how it is written, how many words it takes, and what it does, filling in
/// its answer.
struct Command {
    std::string_view name;
    std::string_view usage;
    // Both limits count the command's own word, so "step FRAMES" takes exactly 2.
    size_t minWords;
    size_t maxWords;
    // A plain function pointer, so the functions in the table cannot capture anything; all that
    // they need comes in as arguments.
    void (*run)(Driver& driver, const CommandLine& line, ordered_json& answer);
};

/// The most words of a command whose last argument runs to the end of the line.
constexpr size_t kToLineEnd = std::numeric_limits<size_t>::max();

// The size must follow the entries: too small does not compile, and too large leaves blank
// commands at the end.
const std::array<Command, 17> kCommands{{
    {"quit", "quit", 1, 1, [](Driver& driver, const CommandLine&, ordered_json&) { driver.Quit(); }},
    {"step", "step FRAMES", 2, 2,
     [](Driver& driver, const CommandLine& line, ordered_json& answer) {
         const int frames = ParseNumber<int>(line[1], "FRAMES");
         if (frames < 0) throw CommandError("FRAMES cannot be negative");
         driver.Step(frames);
         // Read after the step, so it tells the frame reached.
         answer["frame"] = driver.Frame();
     }},
    {"state", "state", 1, 1,
     [](Driver& driver, const CommandLine&, ordered_json& answer) { answer.update(driver.State()); }},
    {"counts", "counts", 1, 1,
     [](Driver& driver, const CommandLine&, ordered_json& answer) { answer.update(driver.Counts()); }},
    {"touch", "touch ID down|move|up|cancel X Y", 5, 5,
     [](Driver& driver, const CommandLine& line, ordered_json&) {
         // All words are parsed before the driver is called, so a bad one means that no touch is
         // sent.
         driver.Touch(ParseNumber<int>(line[1], "ID"), ParseChoice(line[2], kTouchPhases, "a touch"),
                      {ParseNumber<float>(line[3], "X"), ParseNumber<float>(line[4], "Y")});
     }},
    {"key", "key tab down|up", 3, 3,
     [](Driver& driver, const CommandLine& line, ordered_json&) {
         if (line[1] != "tab")
             throw CommandError(fmt::format("only the tab key reaches the game, not \"{}\"", line[1]));
         driver.Key(platform::Key::Tab, ParseChoice(line[2], kKeyStates, "a key"));
     }},
    {"clock", "clock SECONDS", 2, 2,
     [](Driver& driver, const CommandLine& line, ordered_json&) {
         // Fractions and a minus sign parse too; no range is checked here.
         driver.ShiftClock(ParseNumber<double>(line[1], "SECONDS"));
     }},
    {"pref", "pref KEY, or pref KEY int|real|text VALUE", 2, kToLineEnd,
     [](Driver& driver, const CommandLine& line, ordered_json& answer) {
         // Two words read the preference; with more, the third names the kind to write.
         if (line.Count() == 2) {
             answer["value"] = driver.Preference(line[1]);
             return;
         }
         const std::string_view kind = line[2];
         if (kind == "text") {
             // The text runs to the end of the line with its spaces, and "pref KEY text" with
             // nothing after it sets an empty one. It is handled before the word count below,
             // which would refuse text of several words.
             driver.SetPreference(line[1], std::string(line.From(3)));
             return;
         }
         if (kind != "int" && kind != "real")
             throw CommandError(fmt::format("a preference is int, real or text, not \"{}\"", kind));
         // The table sets no upper limit here because of text, so numbers check their own count.
         // This also catches "pref KEY int" before the missing fourth word is read.
         if (line.Count() != 4) throw CommandError(fmt::format("an {} VALUE is one word", kind));
         // The kind decides the type handed on: "3" goes as an int under int and as a double under
         // real, and "1.5" is refused under int.
         if (kind == "int")
             driver.SetPreference(line[1], ParseNumber<int>(line[3], "VALUE"));
         else
             driver.SetPreference(line[1], ParseNumber<double>(line[3], "VALUE"));
     }},
    {"calls", "calls", 1, 1,
     [](Driver& driver, const CommandLine&, ordered_json& answer) { answer["calls"] = driver.TakeCalls(); }},
    {"network", "network on|off", 2, 2,
     [](Driver& driver, const CommandLine& line, ordered_json&) {
         driver.SetNetwork(ParseChoice(line[1], kNetworkStates, "the network"));
     }},
    {"ads", "ads video|interstitial|none", 2, 2,
     [](Driver& driver, const CommandLine& line, ordered_json&) {
         driver.SetAdFill(ParseChoice(line[1], kAdFills, "the best ad"));
     }},
    {"app", "app background|foreground", 2, 2,
     [](Driver& driver, const CommandLine& line, ordered_json&) {
         driver.SetInForeground(ParseChoice(line[1], kAppStates, "the app"));
     }},
    {"bot", "bot on|off", 2, 2,
     [](Driver& driver, const CommandLine& line, ordered_json&) {
         driver.SetBot(ParseChoice(line[1], kBotStates, "the bot"));
     }},
    {"widgets", "widgets", 1, 1,
     [](Driver& driver, const CommandLine&, ordered_json& answer) { answer["widgets"] = driver.Widgets(); }},
    {"press", "press NAME", 2, 2,
     [](Driver& driver, const CommandLine& line, ordered_json& answer) {
         driver.Press(line[1]);
         answer["frame"] = driver.Frame();
     }},
    {"shot", "shot FILE", 2, kToLineEnd,
     [](Driver& driver, const CommandLine& line, ordered_json&) { driver.Shot(std::filesystem::path(line.From(1))); }},
    {"gallery", "gallery PATH", 2, kToLineEnd,
     [](Driver& driver, const CommandLine& line, ordered_json&) {
         // Taking the rest of the line keeps a path with spaces in one piece, without quotes,
         // which would count as part of the path.
         driver.SetGalleryAnswer(std::filesystem::path(line.From(1)));
     }},
}};

// Names must match exactly, capitals included. The reference leads into the constant table, so it
// stays valid.
const Command& Find(std::string_view name) {
    for (const Command& command : kCommands) {
        if (command.name == name) return command;
    }
    throw CommandError(fmt::format("no command \"{}\"", name));
}

}  // namespace

// Exceptions from the driver end up in the answer just like errors in the command's wording, as
// long as they derive from `std::exception`.
ordered_json CommandProtocol::Execute(std::string_view text) {
    try {
        const CommandLine line(text);
        // Must come before the first word is read, which a blank line does not have.
        if (line.Count() == 0) throw CommandError("an empty command");
        const Command& command = Find(line[0]);
        if (line.Count() < command.minWords || line.Count() > command.maxWords)
            throw CommandError(fmt::format("usage: {}", command.usage));
        // Every command but `quit` asks the driver for its app first, so an exception from there
        // becomes the answer before the command has done anything.
        if (command.name != "quit") driver->App();
        ordered_json answer{{"ok", true}};
        command.run(*driver, line, answer);
        return answer;
    } catch (const std::exception& error) {
        // A fresh answer, so whatever a command had filled in before it failed is dropped.
        return {{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace playtest
