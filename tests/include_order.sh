#!/usr/bin/env bash
# Fails when a folder includes from one that comes after it in the table of docs/architecture.md, so
# that the dependencies between the folders keep running one way.
set -euo pipefail
cd "$(dirname "$0")/.."

# Lowest first. Folders in one layer may not include from each other; files elsewhere are not checked.
layers='platform/os | platform/ui | winpp/base | winpp/ui | windoc/text | windoc | checker |
        dbase/store | dbase/team | dbase/mail | dbase/records | dbase/queries | dbase/reports | dbase/transfer | dbase |
        shell redirector install'

find platform winpp windoc checker dbase shell redirector install -name '*.h' -o -name '*.cpp' |
    xargs grep -H '^#include "' |
    awk -v layers="$layers" '
        BEGIN {
            count = split(layers, layer, "|")
            for (i = 1; i <= count; ++i) {
                n = split(layer[i], names, " ")
                for (j = 1; j <= n; ++j) { folders[++total] = names[j]; rank[total] = i }
            }
        }
        # Sets found_rank and found_folder for the first folder that holds the path.
        function place(path,    k) {
            for (k = 1; k <= total; ++k) {
                if (index(path, folders[k] "/") == 1) { found_rank = rank[k]; found_folder = folders[k]; return 1 }
            }
            return 0
        }
        {
            file = substr($0, 1, index($0, ":") - 1)
            included = $0
            sub(/^[^"]*"/, "", included)
            sub(/".*/, "", included)
            if (!place(file)) next
            own = found_rank; own_folder = found_folder
            if (!place(included)) next
            if (found_rank > own || (found_rank == own && found_folder != own_folder)) {
                print file " includes " included ", which it may not depend on"
                failed = 1
            }
        }
        END { exit failed }'
