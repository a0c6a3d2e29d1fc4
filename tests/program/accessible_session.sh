# Shared by the tests that read the program over AT-SPI, sourced with their arguments
# KEXA FIXTURE PYTHON: the whole-program session, the account copied from the fixture,
# and accessibility switched on for the session bus, as a screen reader does.
kexa=$1
fixture=$2
python=$3
. "$(dirname "${BASH_SOURCE[0]}")/session.sh"
copy_fixture
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
  variant:boolean:true >/dev/null || fail "no accessibility bus"
