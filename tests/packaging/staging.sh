# Shared by the install tests: how a test fails, and an install staged in a temporary folder removed at exit.
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# stage_install BUILD PREFIX: installs the build under PREFIX inside a fresh folder, whose path is left in $stage.
stage_install() {
  stage=$(mktemp -d)
  trap 'rm -rf "$stage"' EXIT
  local output
  output=$(DESTDIR="$stage" cmake --install "$1" --prefix "$2" 2>&1) || fail "install failed: $output"
}
