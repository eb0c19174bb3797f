#!/usr/bin/env bash
# packaging/release, as a maintainer runs it and breaks it, in a clone of
# the source SOURCE (with SOURCE's own packaging/release) in FOLDER:
#   - alone, into a folder of its own: the release every other run has to
#     make byte for byte, which sha256sum -c approves;
#   - twice at once, started while another run holds the trees, so that
#     both wait and then race for them; one of them from FOLDER with a
#     relative folder, which is FOLDER's;
#   - into a folder that holds an earlier release, through a symbolic
#     link, interrupted as a Ctrl-C does (SIGINT to the whole process
#     group) once it has copied the packages: the folder stays as it was,
#     with nothing left beside it, and a run again replaces the release;
#   - through a link to a folder that holds a file of the user's: it
#     refuses, and the folder stays as it was.
# Every folder of a run that ends well holds the same files, byte for
# byte, as the first; the folders' names hold spaces, [] and ;.
#
#   bash release.sh SOURCE FOLDER
set -uo pipefail
export LC_ALL=C
source=$1 folder=$2
failures=0
bad() {
    printf 'FAILED: %s\n' "$*"
    failures=$((failures + 1))
}
show() {
    printf -- '--- %s\n' "$1"
    cat -- "$1"
}

rm -rf -- "$folder"
mkdir -p -- "$folder/bin"
clone=$folder/kuu
git clone -q -- "$source" "$clone" || exit 1
cp -- "$source/packaging/release" "$clone/packaging/release" || exit 1
release=$clone/packaging/release

# A folder's files, each with its size and time, and its folders: the
# same list before and after is a folder left as it was.
listing() {
    (cd -- "$1" && find . -mindepth 1 -printf '%y %m %s %T@ %p\n' | sort &&
        find . -type f -exec sha256sum -- {} + | sort)
}
# The folder holds what the first release holds, byte for byte.
same() {
    local what=$1 at=$2 name names
    if ! diff <(cd -- "$reference" && ls -A) <(cd -- "$at" && ls -A) >"$folder/diff"; then
        bad "$what: the folder does not hold the first release's files"
        show "$folder/diff"
        return
    fi
    mapfile -t names < <(cd -- "$reference" && ls -A)
    for name in "${names[@]}"; do
        cmp -- "$reference/$name" "$at/$name" || bad "$what: $name is not the first release's"
    done
}

# The first, alone.
reference="$folder/first [0];"
"$release" "$reference" >"$folder/first.log" 2>&1 || { show "$folder/first.log"; exit 1; }
(cd -- "$reference" && sha256sum --quiet --strict -c SHA256SUMS) || bad "the first release fails its SHA256SUMS"

# Two at once: each is started while the lock is held, and has to say
# that it waits before it is let go.
one="$folder/one [1];x"
two="$folder/two [2];y"
exec {held}>>"$clone/build-release.lock"
flock "$held"
"$release" "$one" >"$folder/one.log" 2>&1 {held}>&- &
first=$!
(cd -- "$folder" && exec "$release" "${two##*/}") >"$folder/two.log" 2>&1 {held}>&- &
second=$!
for run in "$first one" "$second two"; do
    read -r pid name <<<"$run"
    until grep -q 'waits for it to end' "$folder/$name.log"; do
        if ! kill -0 "$pid" 2>/dev/null; then
            bad "the run into $name ran on while another one held the trees"
            break
        fi
        sleep 0.1
    done
done
exec {held}>&-
wait "$first" || bad "the run into $one failed: $(show "$folder/one.log")"
wait "$second" || bad "the run into $two failed: $(show "$folder/two.log")"
[[ ! -e $clone/${two##*/} ]] || bad "the run from $folder made ${two##*/} in the source folder"
for at in "$one" "$two"; do
    [[ -d $at ]] && same "${at##*/}" "$at"
done

# Interrupted, through a link, once the packages are copied: the copy
# is made with cp, and this cp ends it as Ctrl-C ends the command at a
# terminal.
earlier="$folder/earlier ]1[ x"
mkdir -p -- "$earlier"
cp -- "$reference"/* "$earlier/"
link="$folder/link [1];"
ln -s -- "${earlier##*/}" "$link"
cat >"$folder/bin/cp" <<CP
#!/bin/sh
'$(command -v cp)' "\$@" || exit
for last; do :; done
case \$last in "\$KUU_INTERRUPT_IN"/*) kill -INT 0 ;; esac
CP
chmod +x "$folder/bin/cp"
before=$(listing "$folder" | grep -v -e '\.log$' -e ' ./kuu' -e ' ./bin')
KUU_INTERRUPT_IN=$folder PATH=$folder/bin:$PATH setsid -w "$release" "$link" >"$folder/stopped.log" 2>&1
status=$?
if ((status == 0)); then
    bad "the run into $link was not interrupted as it copied the packages with cp"
fi
after=$(listing "$folder" | grep -v -e '\.log$' -e ' ./kuu' -e ' ./bin')
if [[ $before != "$after" ]]; then
    bad "the interrupted run left $folder otherwise than it was"
    diff <(printf '%s\n' "$before") <(printf '%s\n' "$after")
fi
if "$release" "$link" >"$folder/again.log" 2>&1; then
    [[ -L $link ]] || bad "the run through $link replaced the link"
    same "again, through the link" "$earlier"
else
    bad "the run again into $link failed: $(show "$folder/again.log")"
fi

# A link to a folder of the user's: refused.
mine="$folder/mine;2"
mkdir -p -- "$mine"
cp -- "$reference"/* "$mine/"
echo notes >"$mine/notes.txt"
ln -s -- "${mine##*/}" "$folder/to mine"
before=$(listing "$mine")
if "$release" "$folder/to mine" >"$folder/mine.log" 2>&1; then
    bad "the run into a link to a folder with notes.txt went on"
fi
grep -q 'holds notes.txt' "$folder/mine.log" || bad "the refusal names no notes.txt: $(show "$folder/mine.log")"
[[ $before == "$(listing "$mine")" ]] || bad "the refused run changed $mine"

((failures == 0)) || { echo "$failures failures"; exit 1; }
