#!/usr/bin/env bash
# tools/make-release.sh refuses, before it builds anything and without touching the release already in dist/: a
# tree whose release would not be the commit it names (a change, a new file or a deleted one not committed, a folder
# that is no git tree at all), and a dist/ that holds a file of somebody's besides the release, which replacing the
# release would remove. (The release it does make is checked by release.sh, at the end of ./test.sh.)
#   tests/packaging/release_refusals.sh SOURCE-DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A tree of the release script and what it reads before it builds, committed, with a release already in dist/.
make_tree() {
  local tree=$work/$1
  mkdir -p "$tree/tools" "$tree/dist"
  cp "$source_dir/tools/make-release.sh" "$source_dir/tools/project-version.sh" "$tree/tools/"
  cp "$source_dir/CMakeLists.txt" "$source_dir/.gitignore" "$tree/"
  echo "the old release" > "$tree/dist/SHA256SUMS"
  git -C "$tree" init -q
  git -C "$tree" add -A
  git -C "$tree" -c user.name=test -c user.email=test@example.invalid commit -q -m tree
  echo "$tree"
}

# Each row: a name, what is done to the committed tree, and what the refusal must name.
rows=(
  "changed file|echo '# changed' >> CMakeLists.txt|CMakeLists.txt"
  "new file|echo notes > notes.txt|notes.txt"
  "deleted file|rm .gitignore|.gitignore"
  "no git tree|rm -rf .git|not a git work tree"
  "a file of somebody's in dist|echo mine > dist/notes.txt|notes.txt"
)
for row in "${rows[@]}"; do
  IFS='|' read -r name change named <<< "$row"
  tree=$(make_tree "${name// /-}")
  (cd "$tree" && eval "$change")
  before=$(cd "$tree/dist" && ls -A && cat -- *)
  status=0
  (cd "$tree" && ./tools/make-release.sh > "$work/out" 2> "$work/err") || status=$?
  ((status == 1)) || fail "$name: make-release exited with $status: $(cat "$work/out" "$work/err")"
  grep -qF -- "$named" "$work/err" || fail "$name: the refusal does not name $named: $(cat "$work/err")"
  [[ ! -s $work/out ]] || fail "$name: make-release went on: $(cat "$work/out")"
  [[ $(cd "$tree/dist" && ls -A && cat -- *) == "$before" ]] || fail "$name: dist/ changed"
  [[ -z $(find "$tree" -maxdepth 1 -name 'build-*') ]] || fail "$name: make-release left $(ls -d "$tree"/build-*)"
done
echo "PASS: ${#rows[@]} trees refused before anything was built, the old release left as it was"
