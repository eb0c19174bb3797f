#!/usr/bin/env bash
# packaging/bump in a clone of the source SOURCE (with SOURCE's own bump
# and derivation of the product codes) in FOLDER, held to the check of
# stale text, stale.cmake beside this script:
#   - a version that is not newer, or not a version, is refused, and
#     nothing changes;
#   - the next version is written everywhere: the check then finds only
#     the changelog entry left to fill in, and once it is filled in,
#     nothing; the entry's date is already past;
#   - each place put back as it was before the bump, one at a time, is
#     found stale.
#
#   bash bump.sh SOURCE FOLDER
set -uo pipefail
export LC_ALL=C
source=$1 folder=$2
here=$(cd "$(dirname "$0")" && pwd)
failures=0
bad() {
    printf 'FAILED: %s\n' "$*"
    failures=$((failures + 1))
}

rm -rf -- "$folder"
mkdir -p -- "$folder"
clone=$folder/kuu
git clone -q -- "$source" "$clone" || exit 1
cp -- "$source/packaging/bump" "$clone/packaging/bump" || exit 1
cp -- "$source/cmake/msi-codes.cmake" "$clone/cmake/msi-codes.cmake" || exit 1
cd "$clone" || exit 1
git -c user.name=bump -c user.email=bump@kuu.invalid commit -qam "as SOURCE has it" --allow-empty || exit 1
# The manual pages dated a day long past, so that the pages put back as
# they were are seen stale on any day, the day of the last bump too.
sed -i -E 's/^(\.TH KUU 6 )[0-9]{4}-[0-9]{2}-[0-9]{2} /\12000-01-01 /' kuu.6.in kuu.et.6.in
git -c user.name=bump -c user.email=bump@kuu.invalid commit -qam "dated long ago" || exit 1

old=$(sed -n '/^project(/,/)/s/^ *VERSION \([0-9][0-9.]*\)$/\1/p' CMakeLists.txt)
IFS=. read -r major minor patch <<<"$old"
new=$major.$minor.$((patch + 1))
stale() {
    cmake -DSOURCE="$clone" -DVERSION="$1" -P "$here/stale.cmake" >"$folder/stale.log" 2>&1
}

for refused in "$old" 0.0.1 "$major.$minor" "v$new" "$new-rc1" "$new 1"; do
    if packaging/bump "$refused" >"$folder/bump.log" 2>&1; then
        bad "packaging/bump $refused went through"
    fi
    [[ -z $(git status --porcelain) ]] || bad "packaging/bump $refused changed $(git status --porcelain)"
    git checkout -q -- .
done

before=$(date -u +%s)
packaging/bump "$new" >"$folder/bump.log" 2>&1 || { bad "packaging/bump $new failed:"; cat "$folder/bump.log"; }
git -c user.name=bump -c user.email=bump@kuu.invalid commit -qam "bumped" || bad "packaging/bump changed nothing"
grep -q "^    VERSION $new\$" CMakeLists.txt || bad "CMakeLists.txt is not of $new"
[[ $(head -n 1 changelog) == "kuu ($new) unstable; urgency=medium" ]] ||
    bad "the changelog begins with $(head -n 1 changelog)"
signed=$(sed -n 's/^ -- .*>  //p' changelog | head -n 1)
dated=$(date -u -d "$signed" +%s) || bad "the entry's date cannot be read: $signed"
((${dated:-0} <= before)) || bad "the entry's date $signed is not past"
if stale "$new"; then
    bad "the stale check let an entry to fill in through"
elif ! grep -q "still to be filled in" "$folder/stale.log" ||
    [[ $(grep -c '^    ' "$folder/stale.log") != 1 ]]; then
    bad "after the bump the stale check found more than the entry to fill in:"
    cat "$folder/stale.log"
fi
sed -i 's/^  \* FILL IN: .*/  * Nothing but the version./' changelog
git -c user.name=bump -c user.email=bump@kuu.invalid commit -qam "filled in" || exit 1
stale "$new" || { bad "after the bump, filled in, the stale check failed:"; cat "$folder/stale.log"; }

# Each version-bound file of the bump put back alone: the check fails.
for file in kuu.6.in kuu.et.6.in doc/teachers.md doc/opetajale.md; do
    git show "HEAD~2:$file" >"$file"
    if stale "$new"; then
        bad "the stale check passed with $file as it was before the bump"
    fi
    git checkout -q -- "$file"
done
# A row of another version with a wrong code.
sed -i -E 's/^(\| '"$old"' \| `\{)[0-9A-F]/\1Z/' doc/teachers.md
if stale "$new"; then
    bad "the stale check passed a wrong product code for $old"
fi
git checkout -q -- doc/teachers.md

if ((failures)); then
    printf '%d failed\n' "$failures"
    exit 1
fi
printf 'packaging/bump %s in a clone: every place written, and each stale one found\n' "$new"
