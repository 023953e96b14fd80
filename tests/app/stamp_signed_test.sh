#!/bin/bash
# A signed installer stamped with an identity block keeps a signature whose
# chain verifies against its authority, the signature fills its certificate
# entry with nothing after it (Windows' padding check), and the stamped copy
# reads its identity back. A copy stamped the earlier way, with the block
# after the signature, still reads it, and stamping it again moves the block
# into the signature.
# Arguments: the source folder and the folder of the flavor's programs.
set -euo pipefail
source_dir=$1
bin=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
entry="$source_dir/tools/stamp/certificate_entry.py"
failures=0

"$source_dir/tests/support/make-test-ca" "$work/ca"
osslsigncode sign -h sha256 -certs "$work/ca/cert.pem" -key "$work/ca/key.pem" \
  -in "$bin/app_tests.exe" -out "$work/signed.exe" >/dev/null
cp "$work/signed.exe" "$work/signed-once.exe"
stamp() { "$source_dir/scripts/wine" "$bin/stamp.exe" "$@"; }

verified() {  # EXE: the chain and the digests verify, the entry holds only the signature
  if ! osslsigncode verify -CAfile "$work/ca/ca.pem" -in "$1" >"$work/verify.txt" 2>&1; then
    echo "FAIL: $(basename "$1") does not verify:"; cat "$work/verify.txt"; return 1
  fi
  "$entry" check "$1"
}

reads_build_id() {  # EXE ID
  ZANVO_TEST_EXPECT_BUILD_ID=$2 "$source_dir/scripts/wine" "$1" --gtest_filter='HiddenDataChild.*' >"$work/out.txt" 2>&1 || true
  grep -q "PASSED  \] 1 test" "$work/out.txt" || { echo "FAIL: $(basename "$1") did not read build id $2"; tail -n 5 "$work/out.txt"; return 1; }
}

check() {  # NAME COMMAND...
  if "${@:2}"; then echo "ok: $1"; else echo "FAILED: $1"; failures=$((failures + 1)); fi
}

stamp --build-id 11 --channel-id 5 --build-name Signed "Z:$work/signed.exe"
check "stamped signature verifies" verified "$work/signed.exe"
check "stamped copy reads its identity" reads_build_id "$work/signed.exe" 11
size=$(stat -c %s "$work/signed.exe")
stamp --build-id 12 --channel-id 5 --build-name Again "Z:$work/signed.exe"
check "stamped again, still verifies" verified "$work/signed.exe"
check "stamping again replaces the block" test "$(stat -c %s "$work/signed.exe")" = "$size"
check "restamped copy reads the new identity" reads_build_id "$work/signed.exe" 12

# The earlier placement: the block after the signature inside its entry.
cp "$bin/app_tests.exe" "$work/unsigned.exe"
stamp --build-id 13 --channel-id 5 --build-name Earlier "Z:$work/unsigned.exe"
check "unsigned copy reads its identity" reads_build_id "$work/unsigned.exe" 13
"$entry" block-after-signature "$work/signed-once.exe" "$work/unsigned.exe" "$work/earlier.exe"
check "block after a signature is still read" reads_build_id "$work/earlier.exe" 13
check "block after a signature fails the padding check" bash -c "! '$entry' check '$work/earlier.exe' >/dev/null 2>&1"
stamp --build-id 14 --channel-id 5 --build-name Moved "Z:$work/earlier.exe"
check "restamping moves it into the signature" verified "$work/earlier.exe"
check "moved block is read" reads_build_id "$work/earlier.exe" 14

echo "$(( 10 - failures )) passed, $failures failed"
[ "$failures" = 0 ]
