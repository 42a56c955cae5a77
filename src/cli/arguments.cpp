// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/arguments.h"

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "cli/class_names.h"
#include "cli/cli_failure.h"
#include "text/unicode.h"

namespace sorvane {
namespace {

// Appended by Usage to every usage message.
constexpr std::u16string_view kSeeHelp = u"; справка: sorvane-cli --help";

// Every rejected command line is thrown as one of these, so the caller sees one exit code,
// ExitCode::kUsage, for all of them.
CliFailure Usage(std::u16string message) { return CliFailure(ExitCode::kUsage, message + std::u16string(kSeeHelp)); }

std::u16string Text(std::string_view bytes) { return Utf8ToUtf16(bytes); }

// Only these exact lowercase words name a command; "Show" or a prefix such as "sh" is refused.
Command CommandNamed(std::string_view name) {
    if (name == "show") return Command::kShow;
    if (name == "copy") return Command::kCopy;
    if (name == "store") return Command::kStore;
    if (name == "generate") return Command::kGenerate;
    throw Usage(u"Неизвестная команда «" + Text(name) + u"»");
}

int NumberIn(std::string_view option, std::string_view value, int lowest, int highest) {
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole value must be one int inside the range: "12x" stops early, "+5" and " 5" do not
    // parse, an overflow gives an error code, and 300 for --length fails the 1 to 255 check.
    if (error != std::errc() || end != value.data() + value.size() || number < lowest || number > highest)
        throw Usage(u"Значение " + Text(option) + u" должно быть целым числом от " + Text(std::to_string(lowest)) +
                    u" до " + Text(std::to_string(highest)) + u", а не «" + Text(value) + u"»");
    return number;
}

// Only these commands take a key file and a master key option; generate takes neither.
bool TakesMasterKey(Command command) {
    return command == Command::kShow || command == Command::kCopy || command == Command::kStore;
}

// Walks the arguments after the command: options with their values ("--x V" or "--x=V") and the
// one file name; "--" ends the options.
class Parser {
public:
    Parser(CliArguments& result, std::vector<std::string_view> words) : result_(result), words_(std::move(words)) {}

    void Run() {
        bool options = true;
        // next_ is a member because Value also moves it, taking the word after an option as that
        // option's value.
        for (next_ = 0; next_ < words_.size();) {
            const std::string_view word = words_[next_++];
            // After "--" every word is a file name, even one that starts with '-'.
            if (options && word == "--") {
                options = false;
            } else if (options && word.size() > 1 && word.front() == '-') {
                Option(word);
            } else {
                File(word);
            }
        }
        // With --help no key file is required.
        if (result_.help) return;
        if (TakesMasterKey(result_.command) && result_.file.empty()) throw Usage(u"Не указан файл ключа");
    }

private:
    void Option(std::string_view word) {
        std::string_view name = word;
        std::optional<std::string_view> inline_value;
        // The split is at the first '=': "--master-file=a=b" names the file "a=b", and "--length="
        // gives an empty value that NumberIn refuses.
        if (const auto equals = word.find('='); equals != std::string_view::npos) {
            name = word.substr(0, equals);
            inline_value = word.substr(equals + 1);
        }
        // An option is known only with the command it belongs to: --length after show falls
        // through to the unknown-parameter error.
        const Command command = result_.command;
        if (name == "--help" || name == "-h") {
            NoValue(name, inline_value);
            result_.help = true;
        } else if (TakesMasterKey(command) && name == "--master-file") {
            SetMaster(MasterSource::kFile, name);
            result_.master_file = Text(Value(name, inline_value));
            if (result_.master_file.empty()) throw Usage(u"Пустое имя файла мастер-ключа");
        } else if (TakesMasterKey(command) && name == "--master-prompt") {
            NoValue(name, inline_value);
            SetMaster(MasterSource::kPrompt, name);
        } else if (TakesMasterKey(command) && name == "--no-master") {
            NoValue(name, inline_value);
            SetMaster(MasterSource::kNone, name);
        } else if (command == Command::kStore && name == "--stdin") {
            NoValue(name, inline_value);
            result_.from_stdin = true;
        } else if (command == Command::kCopy && name == "--clear") {
            result_.clear_seconds = NumberIn(name, Value(name, inline_value), 1, 86400);
        } else if (command == Command::kGenerate && name == "--length") {
            result_.length = NumberIn(name, Value(name, inline_value), 1, 255);
        } else if (command == Command::kGenerate && name == "--classes") {
            result_.classes = Classes(Value(name, inline_value));
        } else {
            throw Usage(u"Неизвестный параметр «" + Text(word) + u"»");
        }
    }

    static ClassChoice Classes(std::string_view list) {
        const std::optional<ClassChoice> choice = ParseClassNames(list);
        if (!choice)
            throw Usage(u"Неизвестный класс символов в «" + Text(list) +
                        u"»: допустимы latin, latin-upper, latin-lower, "
                        u"russian, russian-upper, russian-lower, digits, signs, none");
        return *choice;
    }

    // A separate value is taken whatever it looks like: "--master-file --no-master" names a file
    // called "--no-master".
    std::string_view Value(std::string_view name, std::optional<std::string_view> inline_value) {
        if (inline_value) return *inline_value;
        if (next_ == words_.size()) throw Usage(u"Для " + Text(name) + u" не указано значение");
        return words_[next_++];
    }

    void NoValue(std::string_view name, std::optional<std::string_view> inline_value) {
        if (inline_value) throw Usage(u"Параметр " + Text(name) + u" не принимает значения");
    }

    void SetMaster(MasterSource source, std::string_view name) {
        // Any second master source is refused, even the same option repeated.
        if (master_chosen_) throw Usage(u"Источник мастер-ключа указан дважды (" + Text(name) + u")");
        master_chosen_ = true;
        result_.master = source;
    }

    void File(std::string_view word) {
        // Generate takes no file, so any word that is not an option is extra for it.
        if (!TakesMasterKey(result_.command)) throw Usage(u"Лишний аргумент «" + Text(word) + u"»");
        if (!result_.file.empty()) throw Usage(u"Файл ключа указан дважды: «" + Text(word) + u"»");
        // An empty argument such as '' names no file and is refused.
        if (word.empty()) throw Usage(u"Пустое имя файла ключа");
        result_.file = Text(word);
    }

    CliArguments& result_;
    std::vector<std::string_view> words_;
    std::size_t next_ = 0;
    bool master_chosen_ = false;
};

}  // namespace

CliArguments ParseArguments(int argc, char** argv) {
    std::vector<std::string_view> words;
    for (int i = 1; i < argc; ++i) {
        words.emplace_back(argv[i]);
        // Names reach the file system through UTF-8; another byte sequence would name another file.
        if (!IsValidUtf8(words.back())) throw Usage(u"Аргумент " + Text(std::to_string(i)) + u" не в кодировке UTF-8");
    }
    CliArguments result;
    // With no arguments at all there is no command to run.
    if (words.empty()) throw Usage(u"Не указана команда");
    const bool help = words.front() == "--help" || words.front() == "-h";
    // --help and --version count here only as the first word and must stand alone: "-h show" is
    // refused; after a command, --help goes through Parser.
    if (help || words.front() == "--version" || words.front() == "-V") {
        (help ? result.help : result.version) = true;
        if (words.size() > 1) throw Usage(u"Лишний аргумент «" + Text(words[1]) + u"»");
        return result;
    }
    result.command = CommandNamed(words.front());
    // The command word is dropped so that Parser sees only what follows it.
    words.erase(words.begin());
    // Parser writes into result through its reference, so result holds what Run set once it
    // returns.
    Parser(result, std::move(words)).Run();
    return result;
}

}  // namespace sorvane
