#include "app/cli/Command.h"
#include "app/cli/PaintingCommands.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using orx::app::cli::Command;

// The completion only lists the commands; none of them runs here.
int neverHandedOver(std::ostream&) {
    return orx::app::cli::kExitUsage;
}

// What a word of the usage text stands for: a file of one extension
// ("OUT.pdf") or one of a list of words ("grilles|diffusers", "lpa|dpt").
struct Completion {
    std::string fileExtension;
    std::vector<std::string> words;
};

struct Option {
    std::string name;
    std::optional<Completion> value;
};

// One command's line of the usage text, read back: its options and the
// completion of each argument that is not an option.
struct CommandSyntax {
    std::string name;
    std::vector<Option> options;
    std::vector<Completion> arguments;
};

// "FILE.orx", "IN.orx": a placeholder in capitals for a file.
bool isFilePlaceholder(std::string_view word) {
    const std::size_t dot = word.find('.');
    return dot != std::string_view::npos && dot > 0 &&
           std::all_of(word.begin(), word.begin() + static_cast<std::ptrdiff_t>(dot),
                       [](unsigned char c) { return std::isupper(c) != 0; });
}

Completion completionOf(std::string_view word) {
    if (isFilePlaceholder(word)) {
        return {std::string(word.substr(word.find('.') + 1)), {}};
    }
    Completion completion;
    std::size_t start = 0;
    while (start <= word.size()) {
        const std::size_t bar = std::min(word.find('|', start), word.size());
        completion.words.emplace_back(word.substr(start, bar - start));
        start = bar + 1;
    }
    return completion;
}

// The usage text's words go into the script unquoted, so they may hold
// nothing the shell would read as more than a word.
bool isPlainWord(std::string_view word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '.' || c == '_' || c == '-' || c == '|';
    });
}

// Reads "FILE.orx --page a|b [--all-models] [--by lpa|dpt] -o OUT.pdf": a
// word after an option, within the option's brackets, is its value; every
// other word that is no option is an argument.
std::optional<CommandSyntax> syntaxOf(const Command& command, std::ostream& err) {
    CommandSyntax syntax{std::string(command.name()), {}, {}};
    std::istringstream words(command.arguments());
    std::string word;
    bool valueMayFollow = false;
    while (words >> word) {
        const bool closesGroup = word.back() == ']';
        word.erase(
            std::remove_if(word.begin(), word.end(), [](char c) { return c == '[' || c == ']'; }),
            word.end());
        if (!isPlainWord(word) || !isPlainWord(syntax.name)) {
            err << "orx_bash_completion: the usage line of orx " << syntax.name << " has \"" << word
                << "\", which the completion cannot offer\n";
            return std::nullopt;
        }
        if (word.front() == '-') {
            syntax.options.push_back({word, std::nullopt});
            valueMayFollow = !closesGroup;
        } else if (valueMayFollow) {
            syntax.options.back().value = completionOf(word);
            valueMayFollow = false;
        } else {
            syntax.arguments.push_back(completionOf(word));
        }
    }
    syntax.options.push_back({"--help", std::nullopt});
    return syntax;
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

// The shell code that offers what a completion stands for and returns.
std::string offer(const Completion& completion) {
    if (!completion.fileExtension.empty()) {
        return "_orx_files " + completion.fileExtension + "; return 0";
    }
    return "COMPREPLY=($(compgen -W '" + joined(completion.words) + "' -- \"$cur\")); return 0";
}

// One command's branch of the script: what follows each option that takes a
// value, the options, and per argument the extension of its files ("-" for
// an argument that is no file, which is offered nothing).
std::string commandCase(const CommandSyntax& syntax) {
    std::vector<std::string> options;
    std::vector<std::string> valued;
    std::string values;
    for (const Option& option : syntax.options) {
        options.push_back(option.name);
        if (option.value) {
            valued.push_back(option.name);
            values += "                " + option.name + ") " + offer(*option.value) + " ;;\n";
        }
    }
    std::string text = "        " + syntax.name + ")\n";
    if (!values.empty()) {
        text += "            case $prev in\n" + values + "            esac\n";
    }
    text += "            options='" + joined(options) + "'\n            valued='" + joined(valued) +
            "'\n            arguments=(";
    for (const Completion& argument : syntax.arguments) {
        text += (&argument == &syntax.arguments.front() ? "" : " ") +
                (argument.fileExtension.empty() ? "-" : argument.fileExtension);
    }
    return text + ") ;;\n";
}

// The script: a table of the commands, one case each, and the walk over the
// words typed so far that finds which argument the word under the cursor is.
std::string completionScript(const std::vector<CommandSyntax>& commands) {
    std::vector<std::string> names;
    std::string cases;
    for (const CommandSyntax& syntax : commands) {
        names.push_back(syntax.name);
        cases += commandCase(syntax);
    }
    return "# Completion of orx in bash: its commands, their options and --page names,\n"
           "# and the files each argument takes. Written by the build from the command\n"
           "# list that orx --help prints.\n"
           "\n"
           "# Offers the folders and the files ending in .$1 that start with $cur.\n"
           "_orx_files()\n"
           "{\n"
           "    local IFS=$'\\n'\n"
           "    compopt -o filenames 2>/dev/null\n"
           "    COMPREPLY=($(compgen -d -- \"$cur\") $(compgen -f -X \"!*.$1\" -- \"$cur\"))\n"
           "}\n"
           "\n"
           "_orx()\n"
           "{\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
           "    COMPREPLY=()\n"
           "    if ((COMP_CWORD == 1)); then\n"
           "        if [[ $cur == -* ]]; then\n"
           "            COMPREPLY=($(compgen -W '--help --version --no-splash' -- \"$cur\"))\n"
           "        else\n"
           "            COMPREPLY=($(compgen -W '" +
           joined(names) +
           "' -- \"$cur\"))\n"
           "            # No command starts so: a project for the desktop program.\n"
           "            ((${#COMPREPLY[@]})) || _orx_files orx\n"
           "        fi\n"
           "        return 0\n"
           "    fi\n"
           "    local options valued arguments\n"
           "    case ${COMP_WORDS[1]} in\n"
           "        --no-splash)\n"
           "            options=''\n"
           "            valued=''\n"
           "            arguments=(orx) ;;\n" +
           cases +
           "        *) return 0 ;;\n"
           "    esac\n"
           "    # The arguments before the cursor, past the options and their values.\n"
           "    local i given=0\n"
           "    for ((i = 2; i < COMP_CWORD; i++)); do\n"
           "        if [[ ${COMP_WORDS[i]} == -?* ]]; then\n"
           "            [[ \" $valued \" == *\" ${COMP_WORDS[i]} \"* ]] && ((++i))\n"
           "        else\n"
           "            ((++given))\n"
           "        fi\n"
           "    done\n"
           "    if [[ $cur != -* ]] && ((given < ${#arguments[@]})); then\n"
           "        [[ ${arguments[given]} == - ]] || _orx_files \"${arguments[given]}\"\n"
           "        return 0\n"
           "    fi\n"
           "    COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
           "    return 0\n"
           "}\n"
           "complete -F _orx orx\n";
}

} // namespace

// orx_bash_completion OUT: writes the bash completion of orx from the
// command list that `orx --help` prints, so the two cannot drift apart. Run
// by the build.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: orx_bash_completion OUT\n";
        return orx::app::cli::kExitUsage;
    }
    orx::app::cli::CommandRegistry registry;
    orx::app::cli::registerOrxCommands(registry, neverHandedOver);
    std::vector<CommandSyntax> commands;
    for (const auto& command : registry.commands()) {
        std::optional<CommandSyntax> syntax = syntaxOf(*command, std::cerr);
        if (!syntax) {
            return orx::app::cli::kExitFileOrDataError;
        }
        commands.push_back(std::move(*syntax));
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << completionScript(commands);
    out.close();
    if (!out) {
        std::cerr << "orx_bash_completion: cannot write " << argv[1] << "\n";
        return orx::app::cli::kExitFileOrDataError;
    }
    return orx::app::cli::kExitOk;
}
