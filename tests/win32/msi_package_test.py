#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The built installer read as a file, without installing it:
#   msi_package_test.py PACKAGE.msi FILES HOMEPAGE
# (FILES: the folder of the programs it was built from; HOMEPAGE: the
# project's page, Apps & features' support link.) Japanese
# throughout (language 1041, code page 932 in the Summary Information and
# the database, the texts stored in Shift JIS), the upgrade rule of one
# product per machine, each program's own file version, the shortcut's
# description, the PATH entry, InstallLocation, dialogs whose every
# reference leads to a dialog or control that exists, and the read-me it
# installs naming every feature for ADDLOCAL and REMOVE.
import os
import re
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import msi_package as msi  # noqa: E402

failures = []


def check(what, ok, detail=""):
    print(("ok   " if ok else "FAIL ") + what + (f": {detail}" if detail and not ok else ""))
    if not ok:
        failures.append(what)


def pe_version(path):
    """VS_FIXEDFILEINFO's file version of a program, or None."""
    data = open(path, "rb").read()
    at = data.find(struct.pack("<I", 0xFEEF04BD))
    if at < 0:
        return None
    ms, ls = struct.unpack_from("<II", data, at + 8)
    return f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"


def main():
    package, files, homepage = sys.argv[1], sys.argv[2], sys.argv[3]
    version, arch = re.match(r"tavoline32-(.+)-(x64|x86)\.msi$", os.path.basename(package)).groups()
    summary = msi.summary(package)
    platform = {"x64": "x64", "x86": "Intel"}[arch]
    check("Summary Information: code page 932", summary.get(msi.PID_CODEPAGE) == 932, str(summary))
    check(f"Summary Information: template {platform};1041", summary.get(msi.PID_TEMPLATE) ==
          f"{platform};1041".encode(), str(summary.get(msi.PID_TEMPLATE)))
    texts = [v for v in summary.values() if isinstance(v, bytes)]
    check("Summary Information: every text readable in code page 932",
          all(v.decode("cp932", "strict") is not None for v in texts))
    check("the database's code page is 932", msi.codepage(package) == 932)
    properties = {row["Property"]: row["Value"] for row in msi.table(package, "Property")}
    check("ProductLanguage 1041, ProductVersion the package's",
          (properties.get("ProductLanguage"), properties.get("ProductVersion")) == ("1041", version))
    check(f"the support link in Apps & features is {homepage}", properties.get("ARPURLINFOABOUT") == homepage,
          str(properties.get("ARPURLINFOABOUT")))
    # Japanese texts lie in the file as Shift JIS, not as UTF-8.
    raw = open(package, "rb").read()
    word = "フィルムロール計算機"
    check("the Japanese texts are stored in Shift JIS", word.encode("cp932") in raw and word.encode() not in raw)

    upgrade_code = properties.get("UpgradeCode", "").upper()
    rows = {row["ActionProperty"]: row for row in msi.table(package, "Upgrade")}
    replaces = rows.get("WIX_UPGRADE_DETECTED", {})
    check("one UpgradeCode for the product and its Upgrade rows",
          {row["UpgradeCode"].upper() for row in rows.values()} == {upgrade_code}, str(rows))
    check(f"it replaces every version up to {version} itself (VersionMaxInclusive), any language",
          (replaces.get("VersionMin"), replaces.get("VersionMax"), replaces.get("Language"),
           int(replaces.get("Attributes") or 0) & 512) == ("", version, "", 512), str(replaces))
    refuses = rows.get("WIX_DOWNGRADE_DETECTED", {})
    check(f"it detects only versions after {version} as later (only detect, minimum exclusive)",
          (refuses.get("VersionMin"), refuses.get("VersionMax"), int(refuses.get("Attributes") or 0) & 0x102)
          == (version, "", 2), str(refuses))
    conditions = {row["Condition"]: row["Description"] for row in msi.table(package, "LaunchCondition")}
    refusal = conditions.get("NOT WIX_DOWNGRADE_DETECTED", "")
    check("the refusal of an older version is Japanese", "新しい版の Tavoline32" in refusal, refusal)

    versions = {row["File"]: row["Version"] for row in msi.table(package, "File")}
    for program in ("tavoline32.exe", "rollcalc.exe"):
        own = pe_version(os.path.join(files, program))
        expected = own or ".".join((version.split(".") + ["0", "0", "0"])[:4])
        check(f"the File table gives {program} its own version {expected}", versions.get(program) == expected,
              str(versions))
    shortcuts = msi.table(package, "Shortcut")
    check("the shortcut's description", [row["Description"] for row in shortcuts] == [word], str(shortcuts))
    environment = msi.table(package, "Environment")
    check("the PATH entry: the system's PATH, appended, removed on uninstall, in the PATH feature",
          [(row["Name"], row["Value"], row["Component_"]) for row in environment]
          == [("=-*PATH", "[~];[INSTALLDIR]", "PathEntry")], str(environment))
    features = {row["Feature_"]: row["Component_"] for row in msi.table(package, "FeatureComponents")
                if row["Component_"] == "PathEntry"}
    check("PathEntry belongs to the feature PathFeature, on by default",
          features == {"PathFeature": "PathEntry"} and
          [row["Level"] for row in msi.table(package, "Feature") if row["Feature"] == "PathFeature"] == ["1"])
    actions = {row["Action"]: row for row in msi.table(package, "CustomAction")}
    check("InstallLocation: ARPINSTALLLOCATION set to the folder",
          (actions.get("SetARPINSTALLLOCATION", {}).get("Source"), actions.get("SetARPINSTALLLOCATION", {})
           .get("Target")) == ("ARPINSTALLLOCATION", "[INSTALLDIR]"))
    execute = {row["Action"]: int(row["Sequence"]) for row in msi.table(package, "InstallExecuteSequence")}
    check("the custom actions and the environment run in order",
          execute.get("CostFinalize", 0) < execute.get("SetARPINSTALLLOCATION", 0) < execute.get("RegisterProduct", 0)
          and "WriteEnvironmentStrings" in execute and "RemoveEnvironmentStrings" in execute, str(execute))

    # The read-me that the package installs, for whoever deploys it: every
    # feature by its name with the text the installer shows for it, in its
    # Japanese and its English part, and how to log, to uninstall, and what
    # msiexec's exit codes mean.
    readme = open(os.path.join(files, "README.txt"), encoding="utf-8").read().replace("\r\n", "\n")
    japanese, _, english = readme.partition("[English]")
    for row in msi.table(package, "Feature"):
        check(f"the read-me lists the feature {row['Feature']} with the installer's description",
              f"  {row['Feature']}: {row['Description']}\n" in japanese
              and re.search(rf"^  {re.escape(row['Feature'])}: \S", english, re.M) is not None, row["Feature"])
    for part, text in (("Japanese", japanese), ("English", english)):
        check(f"its {part} part names logging, the uninstall and the exit codes",
              all(re.search(rf"(?<![0-9]){code}(?![0-9])", text) for code in ("0", "1602", "1603", "3010"))
              and "/l*v" in text and "msiexec /x" in text)

    dialogs = {row["Dialog"]: row for row in msi.table(package, "Dialog")}
    controls = {(row["Dialog_"], row["Control"]) for row in msi.table(package, "Control")}
    ui = {row["Action"]: row for row in msi.table(package, "InstallUISequence")}
    pages = {"WelcomeDlg": "1297", "MaintenanceDlg": "1298", "ProgressDlg": "1299", "ExitDlg": "-1",
             "UserExitDlg": "-2", "FatalErrorDlg": "-3"}
    check("the dialog sequence: welcome or maintenance, progress, and the three ends",
          {name: ui.get(name, {}).get("Sequence") for name in pages} == pages, str(ui))
    check("every dialog's first, default and cancel control exists",
          all((name, row[column]) in controls for name, row in dialogs.items()
              for column in ("Control_First", "Control_Default", "Control_Cancel") if row[column]))
    broken = [row for row in msi.table(package, "ControlEvent")
              if (row["Dialog_"], row["Control_"]) not in controls
              or (row["Event"] in ("NewDialog", "SpawnDialog") and row["Argument"] not in dialogs)
              or (row["Event"] == "DoAction" and row["Argument"] not in actions)]
    check("every control event belongs to a control and leads to a dialog or action that exists", not broken,
          str(broken))
    check("every dialog's title names the product and version",
          all(row["Title"] == "[ProductName] [ProductVersion] のセットアップ" for row in dialogs.values()))

    print(f"{len(failures)} failed" if failures else "msi package: passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
