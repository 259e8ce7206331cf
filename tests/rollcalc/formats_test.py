#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""rollcalc's tables and batch records read back by Python's own csv and
json readers: the three formats carry the same texts, cell for cell.

usage: formats_test.py ROLLCALC
"""
import csv
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROLLCALC = None

PLANNER = ["table", "--roll", "100:800:50", "--core", "76", "--thickness", "25μm",
           "--width", "1000", "--density", "PET", "--speed", "300"]
BATCH_INPUT = "1\t76\t25\t3000\n4\t318.23\t76\t0\n1\t76\n2\t100\t25\t3000\n"


def run(args, env=None, stdin=""):
    full_env = dict(os.environ, LC_ALL="C.UTF-8")
    full_env.update(env or {})
    done = subprocess.run([ROLLCALC] + args, input=stdin.encode(), capture_output=True,
                          env=full_env, check=False)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def read_tsv(text):
    return list(csv.reader(io.StringIO(text, newline=""), delimiter="\t",
                           quoting=csv.QUOTE_NONE))


def read_csv(text):
    return list(csv.reader(io.StringIO(text, newline=""), strict=True))


def records_as_rows(records):
    """JSON records as a header and rows, keeping the order of the keys."""
    header = list(records[0].keys()) if records else []
    return [header] + [[record[name] for name in header] for record in records]


class Formats(unittest.TestCase):
    def outputs(self, args, env=None, stdin=""):
        texts = {}
        for fmt in ("tsv", "csv", "json"):
            code, out, err = run(args + ["--format", fmt], env, stdin)
            self.assertEqual((code, err), (0, ""), fmt)
            texts[fmt] = out
        return texts

    def test_table_reads_back_alike(self):
        texts = self.outputs(PLANNER)
        rows = read_tsv(texts["tsv"])
        self.assertEqual(rows[0], ["roll_mm", "core_mm", "thickness_um", "length_m", "wraps",
                                   "area_m2", "weight_kg", "run_time_min"])
        self.assertEqual(len(rows), 1 + 15)
        self.assertEqual(rows[1], ["100", "76", "25", "132.7", "480", "132.7", "4.611", "0.44"])
        self.assertEqual(read_csv(texts["csv"]), rows)
        self.assertTrue(texts["csv"].endswith("\r\n"))
        records = json.loads(texts["json"])
        self.assertIsInstance(records, list)
        for record in records:
            for value in record.values():
                self.assertIsInstance(value, str)  # numbers stay field texts
        self.assertEqual(records_as_rows(records), rows)

    def test_fault_and_no_solution_rows_read_back(self):
        args = ["table", "--roll", "318.23", "--core", "76", "--thickness", "0:50:25",
                "--speed", "300"]
        texts = self.outputs(args)
        rows = read_tsv(texts["tsv"])
        self.assertEqual(rows[1], ["318.23", "76", "0", "0 による浮動小数点数除算.", "", ""])
        self.assertEqual(read_csv(texts["csv"]), rows)
        self.assertEqual(records_as_rows(json.loads(texts["json"])), rows)

    def test_batch_records_read_back(self):
        texts = self.outputs(["--batch"], stdin=BATCH_INPUT)
        expected = [["status", "text"], ["result", "318.23"],
                    ["fault", "0 による浮動小数点数除算."], ["error", "wrong field count"],
                    ["result", "数値不正"]]
        self.assertEqual(read_csv(texts["csv"]), expected)
        self.assertEqual(records_as_rows(json.loads(texts["json"])), expected)
        self.assertEqual(texts["tsv"], "318.23\nFAULT\t0 による浮動小数点数除算.\n"
                                       "ERROR\twrong field count\n数値不正\n")

    def test_large_table_is_one_json_array(self):
        code, out, _ = run(["table", "--length", "1:20000:1", "--core", "76",
                            "--thickness", "12", "--format", "json"])
        self.assertEqual(code, 0)
        records = json.loads(out)
        self.assertEqual(len(records), 20000)
        self.assertEqual(records[-1]["length_m"], "20000")

    def test_comma_mark(self):
        locales = tempfile.mkdtemp(prefix="rollcalc_formats_")
        try:
            made = subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8",
                                   os.path.join(locales, "de_DE.UTF-8")],
                                  capture_output=True, check=False)
            if not os.path.exists(os.path.join(locales, "de_DE.UTF-8", "LC_NUMERIC")):
                self.skipTest("localedef could not build de_DE.UTF-8: %r" % made.stderr)
            env = {"LOCPATH": locales, "LC_ALL": "de_DE.UTF-8"}
            args = ["table", "--roll", "100:800:50", "--core", "76", "--thickness", "25,5",
                    "--width", "1000", "--density", "0,92", "--speed", "300"]
            texts = self.outputs(args, env)
            rows = read_tsv(texts["tsv"])
            self.assertIn("130,1", rows[1])
            # CSV quotes the numbers with a comma and reads back the same.
            self.assertIn('"130,1"', texts["csv"])
            self.assertEqual(read_csv(texts["csv"]), rows)
            # JSON has the full stop.
            dotted = [rows[0]] + [[cell.replace(",", ".") for cell in row] for row in rows[1:]]
            self.assertEqual(records_as_rows(json.loads(texts["json"])), dotted)
            # --mark . takes and writes the full stop: CSV then quotes nothing.
            code, out, _ = run(["table", "--mark", ".", "--roll", "100:800:50", "--core", "76",
                                "--thickness", "25.5", "--width", "1000", "--density", "0.92",
                                "--speed", "300", "--format", "csv"], env)
            self.assertEqual(code, 0)
            self.assertNotIn('"', out)
            self.assertEqual(read_csv(out), dotted)
        finally:
            shutil.rmtree(locales)


if __name__ == "__main__":
    ROLLCALC = sys.argv.pop(1)
    unittest.main()
