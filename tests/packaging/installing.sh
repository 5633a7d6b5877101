# What the tests that install the wintergreet package on this machine share (sourced).

# as_root: the command prefix that runs a command as root: none for root, password-less sudo otherwise. Where
# neither can be had the test is skipped (code 77), and fails under CI, where the install is part of the suite.
as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if ! sudo -n true 2>/dev/null; then
    [[ -z ${CI:-} ]] || { echo "installing a package needs root or password-less sudo, and CI must run this" >&2; exit 1; }
    echo "SKIP: installing a package needs root or password-less sudo"
    exit 77
  fi
  as_root=(sudo -n)
fi

# The wintergreet package's state in dpkg's records: empty or not-installed when it is not on this machine.
package_state() { dpkg-query -W -f='${db:Status-Status}' wintergreet 2>/dev/null || true; }

# Ends the test when a wintergreet package is already installed: a test never replaces one it did not bring.
refuse_installed_package() {
  local state
  state=$(package_state)
  [[ -z "$state" || "$state" == not-installed ]] && return 0
  echo "FAIL: a wintergreet package is already on this machine ($state); the test will not replace it" >&2
  exit 1
}
