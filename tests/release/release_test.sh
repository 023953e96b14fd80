#!/bin/bash
# scripts/release end to end: refusals that write nothing, then a release
# signed by a throwaway authority against a loopback vendor service, which
# installs, updates and uninstalls; a package changed on the service after the
# release fails its download with -9, the installation is undone and exits
# 1603 with nothing left, and the changed runtime installer never runs.
# Arguments: the source folder and the build folder of the 32-bit flavor.
set -uo pipefail
source_dir=$1
build=$2
work=$build/release-test
rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX=$work/prefix
drive=$WINEPREFIX/drive_c
product="$drive/Program Files (x86)/Zanvo Archiver"
common="$drive/Program Files (x86)/Common Files"
failures=0
passed=0

check() {  # NAME COMMAND...
  if "${@:2}"; then echo "ok: $1"; passed=$((passed + 1)); else echo "FAILED: $1"; failures=$((failures + 1)); fi
}
finish() {
  "$source_dir/tools/service/service" stop "$work/service"
  /usr/lib/wine/wineserver -k 2>/dev/null
  echo "$passed passed, $failures failed"
  [ "$failures" = 0 ]
  exit $?
}

"$source_dir/tests/support/make-test-ca" "$work/ca"
"$source_dir/tests/support/make-test-ca" "$work/other-ca"
cp -r "$build/packages" "$work/packages"
base_url=$("$source_dir/tools/service/service" start "$work/service" --port 0 --packages "$work/packages") || exit 1

release() {  # OUT [options...]: scripts/release with the test's identity and signing files
  local out=$1
  shift
  "$source_dir/scripts/release" --packages "$work/packages" --service-url "$base_url" --allow-http-loopback \
    --build-id 4711 --channel-id 620001 --build-name "Release Test" \
    --key "$work/ca/key.pem" --cert "$work/ca/cert.pem" --ca "$work/ca/ca.pem" \
    --build-dir "$build/release-build" --out "$out" "$@" >"$work/release.txt" 2>&1
}
refused() {  # WHY OUT [options...]: refused with WHY in its message, nothing written
  local why=$1 out=$2
  shift 2
  if release "$out" "$@"; then echo "  not refused"; return 1; fi
  grep -q "$why" "$work/release.txt" || { echo "  said:"; cat "$work/release.txt"; return 1; }
  [ ! -e "$out" ] || { echo "  wrote $out"; return 1; }
}

mkdir -p "$work/incomplete"
cp "$work/packages/main_zanvo.zip" "$work/packages/vcredist_2008_sp1_x86.exe" "$work/incomplete/"
check "refused: a package missing" refused "package missing: qt484.zip" "$work/out-missing" --packages "$work/incomplete"
check "refused: an http:// address" refused "is not https://" "$work/out-http" --service-url http://downloads.kelvarion.example
check "refused: http:// on loopback without the test option" bash -c "
  '$source_dir/scripts/release' --packages '$work/packages' --service-url '$base_url' --build-id 1 --channel-id 1 \
    --build-name x --key '$work/ca/key.pem' --cert '$work/ca/cert.pem' --out '$work/out-loopback' 2>&1 \
    | grep -q 'allow-http-loopback' && [ ! -e '$work/out-loopback' ]"
check "refused: an http:// further address" refused "is not https://" "$work/out-further-http" \
  --further-url http://mirror.kelvarion.example
check "refused: a key that is not the certificate's" refused "does not belong to the certificate" "$work/out-key" \
  --key "$work/other-ca/key.pem"
# The build is made here once; the release after it reuses it.
check "refused: a signature that does not verify" refused "verifying the signature failed" "$work/out-unverified" \
  --ca "$work/other-ca/ca.pem"

out=$work/out
# A further address that never serves: the release pins it, downloads never need it.
further_url=http://127.0.0.1:9/mirror
check "release made" release "$out" --further-url "$further_url"
cat "$work/release.txt"
installer=$out/installer.exe
check "release holds its three files" test -f "$installer" -a -f "$out/release.json" -a -f "$out/Kelvarion.ZanvoArchiver.installer.yaml"
chain_verifies() { osslsigncode verify -CAfile "$work/ca/ca.pem" -in "$installer" >/dev/null; }
check "signature chain verifies" chain_verifies
check "signature fills its certificate entry" "$source_dir/tools/stamp/certificate_entry.py" check "$installer"
# A guard against what made it 4 MB (symbols, unused code): 1.7 MB today.
check "installer at most 2 MiB" test "$(stat -c %s "$installer")" -le 2097152
check "release.json names the installer, addresses and packages" python3 - "$out" "$work/packages" "$further_url" <<'PY'
import hashlib, json, os, sys
out, packages, further_url = sys.argv[1:]
release = json.load(open(os.path.join(out, "release.json")))
digest = lambda p: hashlib.sha256(open(p, "rb").read()).hexdigest()
installer = os.path.join(out, "installer.exe")
assert release["installer"]["sha256"] == digest(installer), "installer digest"
assert release["installer"]["size"] == os.path.getsize(installer), "installer size"
assert release["identity"] == {"build_id": "4711", "channel_id": "620001", "build_name": "Release Test"}, release["identity"]
assert release["further_service_urls"] == [further_url], release["further_service_urls"]
assert [p["name"] for p in release["packages"]] == ["qt484.zip", "vcredist_2008_sp1_x86.exe", "main_zanvo.zip"]
for p in release["packages"]:
    assert p["sha256"] == digest(os.path.join(packages, p["name"])), p["name"]
    assert p["url"].endswith("/" + p["name"]), p["url"]
manifest = open(os.path.join(out, "Kelvarion.ZanvoArchiver.installer.yaml")).read()
for line in ("InstallerSha256: " + release["installer"]["sha256"].upper(), "ManifestVersion: 1.6.0",
             "Architecture: x86", "InstallerReturnCode: 1603", "PackageVersion: " + release["version"]):
    assert line in manifest, line
PY

wine() { "$source_dir/scripts/wine" "$@"; }
requested() { curl -s "$base_url/_control/requests" | grep -qF "$1"; }
# The 32-bit installer's keys are in the 32-bit view.
registered() { wine reg query 'HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\ZanvoArchiver' /reg:32 >/dev/null 2>&1; }
gone() {  # PATH: gone within 30 s (the uninstaller's folder goes after it has ended)
  for _ in $(seq 300); do [ ! -e "$1" ] && return 0; sleep 0.1; done
  return 1
}
installed() { [ -f "$product/ZanvoManager.exe" ] && registered; }
nothing_left() {
  gone "$product" && ! registered && [ ! -e "$common/vcredist.exe" ] && [ ! -e "$product.before-update" ]
}
exit_code() {  # EXPECTED COMMAND...: the program's exit code (modulo 256 on Linux)
  local expected=$1
  shift
  "$@" >/dev/null 2>&1
  local code=$?
  [ "$code" = "$((expected % 256))" ] || { echo "  exit code $code, not $expected"; return 1; }
}

check "installs" exit_code 0 wine "$installer" /silent '/log=C:\release.log'
check "installed and registered" installed
check "the signed, stamped installer reports its identity" requested "/inst_start?build_id=4711&channel_id=620001&"
check "updates" exit_code 0 wine "$installer" /silent '/log=C:\release.log'
check "the update reports itself" requested "/upd_complete?build_id=4711&channel_id=620001&"
check "uninstalls" exit_code 0 wine "C:\\Program Files (x86)\\Zanvo Archiver\\installer.exe" \
  "C:\\Program Files (x86)\\Zanvo Archiver\\uninstall.xml" /silent
check "nothing left after the uninstallation" nothing_left

# Packages changed on the service after the release: each fails its download.
for package in main_zanvo.zip vcredist_2008_sp1_x86.exe; do
  cp "$build/packages/$package" "$work/$package.kept"
  printf 'changed' >>"$work/packages/$package"
  rm -f "$common/vcredist.exe.log" "$drive/release.log"
  check "$package changed: the installation fails with 1603" exit_code 1603 wine "$installer" /silent '/log=C:\release.log'
  check "$package changed: the download failed with -9" grep -q "result: -9" "$drive/release.log"
  check "$package changed: nothing left" nothing_left
  if [ "$package" = vcredist_2008_sp1_x86.exe ]; then
    check "$package changed: the runtime installer never ran" test ! -e "$common/vcredist.exe.log"
  else
    check "$package changed: the runtime installer, unchanged, ran before" test -e "$common/vcredist.exe.log"
  fi
  cp "$work/$package.kept" "$work/packages/$package"
done
finish
