// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/help_texts.h"

namespace sorvane {
namespace {

// The program-wide help, shown for Command::kNone. Its exit codes are written as plain numbers, so
// a change to ExitCode values has to be made here by hand too.
constexpr std::string_view kProgram = R"(Использование: sorvane-cli КОМАНДА [ПАРАМЕТРЫ]

Ключи Sorvane из командной строки: те же файлы ключей, мастер-ключ и правила, что в окне.

Команды:
  show FILE                  вывести ключ из файла FILE
  copy FILE [--clear SECONDS]
                             поместить ключ в буфер обмена
  store FILE [--stdin]       записать ключ в файл FILE
  generate [--length N] [--classes СПИСОК]
                             сгенерировать пароль

Мастер-ключ (show, copy, store):
  --master-file FILE         из файла мастер-ключа FILE
  --master-prompt            ввести с терминала без эха
  --no-master                без мастер-ключа (ключ хранится как есть)
  без этих параметров        мастер-ключ, запомненный окном в sorvane.ini,
                             если там включено «Запомнить»; store без
                             запомненного мастер-ключа требует одного из них
Мастер-ключ никогда не берётся из аргументов и переменных окружения.

Коды выхода: 0 успех, 2 ошибка в аргументах, нет терминала или не задан
мастер-ключ для store, 3 файл не найден, 4 ошибка ввода-вывода или нет буфера
обмена, 5 отказ (пароли не совпали, символы, которые нельзя сохранить, пустой
мастер-ключ, пустой ввод, пустой набор символов).

Справка по команде: sorvane-cli КОМАНДА --help; версия: sorvane-cli --version;
подробно: man sorvane-cli
)";

// Help for show. The master-key options appear in its usage line only, because the program text
// already explains them.
constexpr std::string_view kShow =
    R"(Использование: sorvane-cli show FILE [--master-file FILE | --master-prompt | --no-master]

Выводит ключ из первой строки файла FILE, расшифрованный под мастер-ключом,
если он задан, и перевод строки.
)";

// Help for copy. The 1-86400 range and the secret hint are stated only in this text; nothing in
// this file checks or sets them.
constexpr std::string_view kCopy =
    R"(Использование: sorvane-cli copy FILE [--clear SECONDS] [--master-file FILE | --master-prompt | --no-master]

Помещает ключ из файла FILE в буфер обмена с пометкой
x-kde-passwordManagerHint: secret (менеджеры истории буфера его не сохраняют)
и завершается, как только буфер обмена его содержит. Фоновый процесс
обслуживает буфер, пока его не займёт другая программа.

  --clear SECONDS   через SECONDS секунд (1-86400) очистить буфер обмена,
                    если в нём всё ещё этот ключ
)";

// Help for store. Its refusal cases (exit code 5) and the code 2 for a missing master key repeat
// the program text, so the two must change together.
constexpr std::string_view kStore =
    R"(Использование: sorvane-cli store FILE [--stdin] [--master-file FILE | --master-prompt | --no-master]

Записывает ключ в файл FILE (одна строка в Windows-1251, атомарная замена),
зашифрованный под мастер-ключом, если он задан. Ключ вводится дважды с
терминала без эха.

  --stdin   прочитать ключ один раз со стандартного ввода (один конечный
            перевод строки, LF или CR LF, отбрасывается; пустой ввод без
            единого байта — отказ, файл не меняется)

Без запомненного окном мастер-ключа нужен --master-file, --master-prompt
или --no-master (код 2).
Отказ (код 5): пароли не совпали, символы, которые не вернутся из файла без
изменений, пустой мастер-ключ из файла, пустой ввод.
)";

// Help for generate. The defaults it states (length 7, latin,digits) and the list of signs are
// text only; the values actually used come from the argument parsing and the pool.
constexpr std::string_view kGenerate = R"(Использование: sorvane-cli generate [--length N] [--classes СПИСОК]

Выводит случайный пароль генератором окна.

  --length N        длина, от 1 до 255 (по умолчанию 7)
  --classes СПИСОК  классы символов через запятую (по умолчанию latin,digits):
                      latin          английские, заглавные и строчные («Английские»)
                      latin-upper    английские заглавные («Заглавные»)
                      latin-lower    английские строчные («Строчные»)
                      russian        русские, заглавные и строчные («Русские»)
                      russian-upper  русские заглавные
                      russian-lower  русские строчные
                      digits         цифры («Цифры»)
                      signs          знаки !"№;%:?*()_+=-~/\<>,.[]{} («Знаки»)
                      none           ничего
)";

}  // namespace

// SORVANE_VERSION has to expand to a string literal, because it is joined with the text around it
// at compile time. The returned view then points to static storage.
std::string_view VersionText() { return "sorvane-cli " SORVANE_VERSION "\n"; }

// Every text is a view of a constant with static storage, so callers may keep it as long as they
// like.
std::string_view HelpText(Command command) {
    switch (command) {
        case Command::kShow:
            return kShow;
        case Command::kCopy:
            return kCopy;
        case Command::kStore:
            return kStore;
        case Command::kGenerate:
            return kGenerate;
        // kNone leaves the switch, as would any value not named here, so both fall back to the
        // program-wide help. The switch has no default, so a new Command left out can still draw a
        // compiler warning.
        case Command::kNone:
            break;
    }
    return kProgram;
}

}  // namespace sorvane
