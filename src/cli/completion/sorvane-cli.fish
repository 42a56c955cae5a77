# fish completion for sorvane-cli
# SPDX-License-Identifier: GPL-3.0-or-later

# The classes are a comma-separated list: complete the name after the last comma.
function __sorvane_cli_classes
    set -l token (commandline -ct | string replace -r -- '^--classes=' '')
    set -l done (string match -r -- '^.*,' $token)
    for name in latin latin-upper latin-lower russian russian-upper russian-lower digits signs none
        printf '%s%s\n' "$done" $name
    end
end

set -l commands show copy store generate
set -l master_options master-file master-prompt no-master
set -l no_master_yet "__fish_seen_subcommand_from show copy store; and not __fish_contains_opt $master_options"

complete -c sorvane-cli -f

# The first word: a command, or the help or the version alone.
complete -c sorvane-cli -n __fish_is_first_arg -a show -d 'Print the key of a key file'
complete -c sorvane-cli -n __fish_is_first_arg -a copy -d 'Put the key of a key file on the clipboard'
complete -c sorvane-cli -n __fish_is_first_arg -a store -d 'Write a key into a key file'
complete -c sorvane-cli -n __fish_is_first_arg -a generate -d 'Print a random password'
complete -c sorvane-cli -n __fish_is_first_arg -s h -l help -d 'Show the help'
complete -c sorvane-cli -n __fish_is_first_arg -s V -l version -d 'Show the version'

complete -c sorvane-cli -n "__fish_seen_subcommand_from $commands" -s h -l help -d 'Show the help of the command'

# show, copy, store: the key file, and one master source at most.
complete -c sorvane-cli -n "__fish_seen_subcommand_from show copy store" -F
complete -c sorvane-cli -n $no_master_yet -l master-file -r -F -d 'Take the master key from a master key file'
complete -c sorvane-cli -n $no_master_yet -l master-prompt -d 'Type the master key on the terminal without echo'
complete -c sorvane-cli -n $no_master_yet -l no-master -d 'No master key: keys as they are'
complete -c sorvane-cli -n "__fish_seen_subcommand_from copy" -l clear -x -d 'Clear the clipboard after SECONDS (1-86400) if it still holds the key'
complete -c sorvane-cli -n "__fish_seen_subcommand_from store" -l stdin -d 'Read the key once from standard input'

complete -c sorvane-cli -n "__fish_seen_subcommand_from generate" -l length -x -d 'Length of the password (1-255)'
complete -c sorvane-cli -n "__fish_seen_subcommand_from generate" -l classes -x -a '(__sorvane_cli_classes)' -d 'Character classes, comma-separated'
