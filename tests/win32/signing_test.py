#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Signing of the shipped programs and the installer: the build without a
# certificate signs nothing; packaging/windows/sign, as the build runs it,
# signs with a throwaway self-signed certificate made here (PEM key and
# certificate, and a PKCS#12 file with a password), osslsigncode verify
# accepts each signature, a file signed twice at the commit's time is the
# same bytes, and the signed programs still run under Wine.
# Usage: signing_test.py BUILD
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
import installed_program_test as installed  # noqa: E402  (prefix, window and checks)
import pe_resources as pe  # noqa: E402

SIGN = os.path.join(ROOT, "packaging", "windows", "sign")
check = installed.check


def msi_signed(path):
    streams = subprocess.run(["msiinfo", "streams", path], capture_output=True, text=True, check=True).stdout
    return "\x05DigitalSignature" in streams.split("\n")


def certificate(work):
    """A self-signed code-signing certificate, as PEM and as PKCS#12."""
    key, cert, p12, password = (os.path.join(work, n) for n in ("key.pem", "cert.pem", "signer.p12", "password"))
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert,
                    "-days", "2", "-subj", "/CN=Tavoline32 test signer", "-addext", "extendedKeyUsage=codeSigning"],
                   check=True, capture_output=True)
    with open(password, "w") as f:
        f.write("throwaway\n")
    subprocess.run(["openssl", "pkcs12", "-export", "-inkey", key, "-in", cert, "-out", p12, "-passout",
                    "pass:throwaway"], check=True, capture_output=True)
    return key, cert, p12, password


def sign(files, epoch_file, **settings):
    env = {k: v for k, v in os.environ.items() if not k.startswith("TAVOLINE_SIGN_")}
    env.update(settings)
    run = subprocess.run([SIGN, "--epoch-file", epoch_file, *files], env=env, capture_output=True, text=True)
    check(f"sign {' '.join(sorted(settings))} signs {len(files)} files", run.returncode == 0, run.stderr)


def verify(path, cert):
    run = subprocess.run(["osslsigncode", "verify", "-CAfile", cert, "-in", path], capture_output=True, text=True)
    check(f"osslsigncode verify accepts {os.path.basename(path)}", run.returncode == 0 and "Signature verification: ok"
          in run.stdout, run.stdout[-2000:] + run.stderr[-2000:])


def main():
    build = os.path.abspath(sys.argv[1])
    programs = [os.path.join(build, "release", n) for n in ("tavoline32.exe", "rollcalc.exe")]
    [msi] = [os.path.join(build, n) for n in os.listdir(build) if n.endswith(".msi")]
    epoch = os.path.join(build, "source_date_epoch.txt")
    for path in programs:
        check(f"the build signed no {os.path.basename(path)}",
              pe.PeFile(open(path, "rb").read()).certificate_table == (0, 0))
    check("the build signed no MSI", not msi_signed(msi))

    work = tempfile.mkdtemp(prefix="tavoline32-signing-")
    try:
        key, cert, p12, password = certificate(work)
        unsigned = [shutil.copy(p, work) for p in (*programs, msi)]
        again = os.path.join(work, "again")
        os.makedirs(again)
        twice = [shutil.copy(p, again) for p in unsigned]
        sign(unsigned, epoch, TAVOLINE_SIGN_CERT=cert, TAVOLINE_SIGN_KEY=key)
        for path in unsigned:
            verify(path, cert)
        check("the signed MSI carries its signature", msi_signed(unsigned[2]))
        sign(twice, epoch, TAVOLINE_SIGN_CERT=cert, TAVOLINE_SIGN_KEY=key)
        check("signed again at the commit's time, the same bytes",
              all(open(a, "rb").read() == open(b, "rb").read() for a, b in zip(unsigned, twice)))
        pkcs12 = os.path.join(work, "pkcs12")
        os.makedirs(pkcs12)
        [rollcalc] = [shutil.copy(programs[1], pkcs12)]
        sign([rollcalc], epoch, TAVOLINE_SIGN_CERT=p12, TAVOLINE_SIGN_PASSWORD_FILE=password)
        verify(rollcalc, cert)
        sign([os.path.join(pkcs12, "nothing.exe")], epoch)  # no certificate: not even looked at

        # The display first: the prefix's environment names it.
        xvfb = installed.e2e.start_display()
        prefix = installed.Prefix(os.path.join(work, "wine"))
        prefix.setup()
        bits = 32 if "i686" in open(os.path.join(build, "CMakeCache.txt")).read() else 64
        run = subprocess.run([os.path.join(ROOT, "scripts", "wine-run"), unsigned[1], "1", "76", "25", "3000"],
                             env=prefix.env, capture_output=True, timeout=120)
        check("the signed rollcalc.exe computes 318.23", run.stdout.strip() == b"318.23", run.stdout + run.stderr)
        try:
            code = installed.start_and_close(prefix, "Z:" + unsigned[0].replace("/", "\\"), bits)
            check("the signed tavoline32.exe starts and ends by 終了 with exit code 0", code == 0, str(code))
        finally:
            prefix.stop()
            xvfb.terminate()
            xvfb.wait()
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"{len(installed.failures)} failed" if installed.failures else "signing passed")
    return 1 if installed.failures else 0


if __name__ == "__main__":
    sys.exit(main())
