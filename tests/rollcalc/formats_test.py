#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""rollcalc's tables and batch records read back by Python's own csv and
json readers and by jq: the three formats carry the same texts, cell for
cell; in a table's JSON each figure is a number whose literal is the cell's
text, and a row without an answer has null for it and the message in
"error".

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


def load_numbers(text):
    """JSON with every number kept as the literal written (no float)."""
    return json.loads(text, parse_float=lambda literal: ("number", literal),
                      parse_int=lambda literal: ("number", literal))


def is_number_text(cell):
    """A cell the table writes as a number: the field text of a value."""
    try:
        float(cell)
        return True
    except ValueError:
        return False


def jq(args, text):
    done = subprocess.run(["jq"] + args, input=text.encode(), capture_output=True, check=False)
    if done.returncode != 0:
        raise AssertionError("jq %r failed: %s" % (args, done.stderr.decode()))
    return done.stdout.decode("utf-8")


class Formats(unittest.TestCase):
    def assert_json_numbers(self, text, tsv_rows):
        """The table's JSON against its TSV: a number cell is a JSON number
        with the very literal, an empty cell null, and a message cell null
        with the message in the record's "error" member."""
        records = load_numbers(text)
        header = tsv_rows[0]
        self.assertEqual(len(records), len(tsv_rows) - 1)
        for record, row in zip(records, tsv_rows[1:]):
            messages = [cell for cell in row if cell and not is_number_text(cell)]
            self.assertLessEqual(len(messages), 1, row)
            expected_keys = header + (["error"] if messages else [])
            self.assertEqual(list(record.keys()), expected_keys)
            for name, cell in zip(header, row):
                if is_number_text(cell):
                    self.assertEqual(record[name], ("number", cell), name)
                else:
                    self.assertIsNone(record[name], name)
            if messages:
                self.assertEqual(record["error"], messages[0])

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
        self.assert_json_numbers(texts["json"], rows)
        # Read as floats, the numbers are the decimals shown.
        records = json.loads(texts["json"])
        self.assertEqual(records[0]["weight_kg"], 4.611)
        self.assertEqual(records[-1]["length_m"], 19924.73)

    def test_fault_and_no_solution_rows_read_back(self):
        # 10^-20 um gives a length beyond the int64 range of hundredths.
        args = ["table", "--roll", "318.23", "--core", "76", "--thickness", "1e-20:50:25",
                "--speed", "300"]
        texts = self.outputs(args)
        rows = read_tsv(texts["tsv"])
        self.assertEqual(rows[1], ["318.23", "76", "1E-20", "不正な浮動小数点数演算命令.", "", ""])
        self.assertEqual(read_csv(texts["csv"]), rows)
        self.assert_json_numbers(texts["json"], rows)
        first = json.loads(texts["json"])[0]
        self.assertIsNone(first["length_m"])
        self.assertEqual(first["error"], "不正な浮動小数点数演算命令.")
        self.assertNotIn("error", json.loads(texts["json"])[1])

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
        self.assertEqual(records[-1]["length_m"], 20000)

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
            self.assert_json_numbers(texts["json"], dotted)
            # --mark . takes and writes the full stop: CSV then quotes nothing.
            code, out, _ = run(["table", "--mark", ".", "--roll", "100:800:50", "--core", "76",
                                "--thickness", "25.5", "--width", "1000", "--density", "0.92",
                                "--speed", "300", "--format", "csv"], env)
            self.assertEqual(code, 0)
            self.assertNotIn('"', out)
            self.assertEqual(read_csv(out), dotted)
        finally:
            shutil.rmtree(locales)


class JsonReadByJq(unittest.TestCase):
    """jq reads the numbers as numbers: it computes with them and keeps the
    rows without an answer apart by their null and "error"."""

    def setUp(self):
        if shutil.which("jq") is None:
            self.fail("jq is not installed (scripts/install-deps test installs it)")

    def test_numbers_compute(self):
        code, out, _ = run(PLANNER + ["--format", "json"])
        self.assertEqual(code, 0)
        # The types, and arithmetic on the weights: 15 rolls, the first
        # 4.611 kg and the last 692.384 kg.
        self.assertEqual(jq(["-r", "[.[0][] | type] | unique | join(\" \")"], out), "number\n")
        self.assertEqual(jq([".[0].weight_kg, .[-1].weight_kg, length"], out),
                         "4.611\n692.384\n15\n")
        self.assertEqual(jq(["[.[] | select(.roll_mm >= 700) | .roll_mm]", "-c"], out),
                         "[700,750,800]\n")

    def test_rows_without_answer(self):
        code, out, _ = run(["table", "--roll", "60:80:10", "--core", "70", "--length", "10",
                            "--format", "json"])
        self.assertEqual(code, 0)
        self.assertEqual(jq(["-c", "[.[] | {thickness_um, error}]"], out),
                         '[{"thickness_um":null,"error":"数値不正"},'
                         '{"thickness_um":null,"error":"数値不正"},'
                         '{"thickness_um":117.81,"error":null}]\n')
        self.assertEqual(jq(["[.[] | select(has(\"error\") | not) | .thickness_um] | add"], out),
                         "117.81\n")

    def test_weight_record(self):
        code, out, _ = run(["--weight", "23.4", "--tare", "1.2", "--thickness", "25", "--width",
                            "1000", "--density", "PET", "--core", "76", "--format", "json"])
        self.assertEqual(code, 0)
        self.assertEqual(jq(["-c", ".[0] | [.roll_mm, .length_m, .weight_kg]"], out),
                         "[161.59,638.85,22.2]\n")


if __name__ == "__main__":
    ROLLCALC = sys.argv.pop(1)
    unittest.main()
