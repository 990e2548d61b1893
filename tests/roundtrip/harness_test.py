"""Tests of the round-trip harness itself: the recognition of known
differences, and that a fault planted in a translation fails the round trip
whatever else the program holds.

  python3 harness_test.py [VASK_C5X DIS_C5X C5X_VASK]

Without the three programs the tests that run them fail. Every test removes
its temporary folders."""

import os
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import assembler  # noqa: E402
import known      # noqa: E402
import programs   # noqa: E402
import trips      # noqa: E402

TOOLS = None


class KnownTest(unittest.TestCase):
    def test_source_lines(self):
        cases = [  # (line of the original source, known kind or None)
            ("\tADDWF\tREG,F", "check-mark"),
            ("\tDECFSZ\tREG, f ; loop", "check-mark"),
            ("\tADDWF\tREG,1", None),
            ("\tADDWF\tREG,W", None),
            ("LOOP:\tNOP", "label-colon"),
            ("LOOP:", None),
            ("\tMOVLW\tA||B", "logical-operator"),
            ("\tMOVLW\t!A", "logical-operator"),
            ("\tMOVLW\tA!=B", None),
            ("\tMOVLW\t'!'", None),
            ("\tMOVLW\t0101B", "binary-suffix-in-radix-16"),
            ("\tMOVLW\tB'0101'", None),
            ("\t__CONFIG\t0xFF9", "unsupported-input"),
            ("#define\tXX\t1", "unsupported-input"),
            ("ZERO\tEQU\t2", None),
            ("\tBTFSS\t3,ZERO", None),
        ]
        for line, kind in cases:
            self.assertEqual(known.classify_source_line(line), kind, line)

    def test_each_kind_explains_only_its_part_of_a_word(self):
        cases = [  # (kind, word of the source, word of the round trip, core, explained)
            ("check-mark", 0x1EC, 0x1CC, 12, True),          # ADDWF 0C,F against ADDWF 0C,W
            ("check-mark", 0x1EC, 0x1ED, 12, False),         # another register
            ("check-mark", 0x78C, 0x70C, 14, True),
            ("check-mark", 0x1EC, None, 12, False),
            ("logical-operator", 0xC01, 0xC03, 12, True),
            ("logical-operator", 0xC01, 0xD01, 12, False),   # another instruction
            ("binary-suffix-in-radix-16", 0xC1B, 0xC05, 12, True),
            ("label-colon", 0x000, None, 12, True),          # the statement is lost
            ("label-colon", 0x000, 0xC01, 12, False),        # a word moved there
            ("label-colon", None, 0xC01, 12, False),
            ("macro-call-arguments", 0xC05, None, 12, True),
            ("unsupported-input", 0xFF9, None, 12, True),
            ("unsupported-input", 0xFF9, 0xFFB, 12, False),
        ]
        for kind, wa, wb, core, explained in cases:
            self.assertEqual(known.explains(kind, wa, wb, core), explained, (kind, wa, wb))

    def test_translated_lines_mended(self):
        cases = [  # (line of VASK_C5X output, gpasm's message, kind, line as mended)
            ("\tDECFSZ\tCNT,F *** CHECK IT ***\t; c", "", "check-mark", "\tDECFSZ\tCNT,F\t; c"),
            ("MAC *** CHECK IT *** A\tMACRO\tB", "", "macro-parameters", "MAC\tMACRO\tA,B"),
            ("MAC\tMACRO\t*** CHECK IT *** A,B", "", "macro-parameters", "MAC\tMACRO\tA,B"),
            ("LOADW", "Missing argument(s).", "macro-call-arguments", ""),
            ("\tLOADW", "Missing argument(s).", None, "\tLOADW"),
            ("\tMOVLW\t25", "Symbol not previously defined", None, "\tMOVLW\t25"),
        ]
        for line, message, kind, mended in cases:
            self.assertEqual(known.repair_translated_line(line, message), (kind, mended), line)
        self.assertEqual(known.repair_disassembly_line("\tMOVWF\tR_?", 'not defined: "R_?"', 54),
                         ("no-port-c", "\tTRIS\t7"))
        self.assertEqual(known.repair_disassembly_line("\tMOVWF\tR_?", 'not defined: "R_?"', 57)[0], None)

    def test_processor_of_a_source(self):
        cases = [(["\tLIST\tP=16C84, R=HEX"], "16c84"), (["  processor 16c71"], "16c71"),
                 (["\tlist p=pic16c55"], "16c55"), (["\tNOP"], "16c57"), (["; LIST P=16C84"], "16c57")]
        for lines, processor in cases:
            self.assertEqual(trips.processor_of(lines), processor, lines)


def _assembly(listed_lines, words):
    """An assembly as gpasm would give it: words by address and the source
    line (number, text) that made each word."""
    asm = assembler.Assembly(ok=True, words=dict(words))
    for address, (number, text) in listed_lines.items():
        asm.starts.append(address)
        asm.listed[address] = assembler.ListedLine(number, text, "")
    asm.starts.sort()
    return asm


class StrictComparisonTest(unittest.TestCase):
    """A difference is excused only at its own source line and only in the
    part of the word its kind explains; everything else fails."""

    def compare(self, source, a_words, b_words):
        a = _assembly({addr: line for addr, line in source}, a_words)
        b = _assembly({}, b_words)
        result = trips.TripResult("planted")
        trips._compare_source(result, a, b, 12)
        return result

    def test_a_known_difference_excuses_no_later_fault(self):
        source = [(0, (3, "\tADDWF\t0x0C,F")), (1, (4, "\tMOVLW\t5"))]
        result = self.compare(source, {0: 0x1EC, 1: 0xC05}, {0: 0x1CC, 1: 0xC05})
        self.assertEqual((result.status, result.kinds()), ("known", ["check-mark"]))
        result = self.compare(source, {0: 0x1EC, 1: 0xC05}, {0: 0x1CC, 1: 0xC06})
        self.assertEqual(result.status, "failed")
        self.assertIn("address 16'0001: 0C05 from the source, 0C06 from the round trip",
                      result.first_failure().text)
        # in its own line, only the destination bit
        self.assertEqual(self.compare(source, {0: 0x1EC, 1: 0xC05}, {0: 0x1ED, 1: 0xC05}).status, "failed")

    def test_a_lost_statement_does_not_stop_the_comparison(self):
        source = [(0, (3, "START:\tNOP")), (1, (4, "\tMOVLW\t5"))]
        result = self.compare(source, {0: 0x000, 1: 0xC05}, {0: 0xC05})
        self.assertEqual(result.status, "failed")
        result = self.compare([(0, (3, "\tMOVLW\t5")), (1, (4, "START:\tNOP"))],
                              {0: 0xC05, 1: 0x000}, {0: 0xC05})
        self.assertEqual((result.status, result.kinds()), ("known", ["label-colon"]))

    def test_nothing_to_compare_fails(self):
        self.assertEqual(self.compare([], {}, {}).status, "failed")

    def test_an_unknown_gpasm_error_fails_beside_a_known_one(self):
        work = tempfile.mkdtemp(prefix="c5x_harness_")
        self.addCleanup(shutil.rmtree, work)
        lines = ["\tORG\t0", "\tDECFSZ\t0x0C,F *** CHECK IT ***", "\tMOVLW\t5 5", "\tEND"]
        result = trips.TripResult("planted")
        self.assertIsNone(trips._assemble_translated(result, lines, work, "b", [], "16c57",
                                                     known.repair_translated_line))
        self.assertEqual(result.status, "failed")
        result = trips.TripResult("known only")
        asm = trips._assemble_translated(result, lines[:2] + lines[3:], work, "b", [], "16c57",
                                         known.repair_translated_line)
        self.assertEqual((result.status, asm.words), ("known", {0: 0x2EC}))


def _wrapper(folder, real, name, sed):
    """A program that runs the real one and then changes its output file."""
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write("#!/bin/sh\n\"%s\" \"$@\"\nstatus=$?\nfor f in *; do case \"$f\" in %s) "
                "sed -i '%s' \"$f\";; esac; done\nexit $status\n" % (real, "|".join(
                    ["MP.ASM", "Q.ASM", "mp.asm", "q.asm"]), sed))
    os.chmod(path, os.stat(path).st_mode | stat.S_IEXEC)
    return path


class DetectionTest(unittest.TestCase):
    """A translation that loses one word's worth of meaning must fail the round trip."""

    def setUp(self):
        self.assertIsNotNone(TOOLS, "the three programs are not given")
        self.folder = tempfile.mkdtemp(prefix="c5x_harness_")
        self.addCleanup(shutil.rmtree, self.folder)
        self.tools = TOOLS

    def run_suite(self, *args):
        return subprocess.run([sys.executable, os.path.join(HERE, "run_suite.py"), "--vask-c5x",
                               self.tools.vask_c5x, "--dis-c5x", self.tools.dis_c5x, "--c5x-vask",
                               self.tools.c5x_vask] + list(args),
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT)

    def test_no_source_found_is_an_error(self):
        empty = os.path.join(self.folder, "empty")
        os.mkdir(empty)
        for args in (["sources", empty], ["sources", os.path.join(self.folder, "none.asm")],
                     ["vask-sources", empty], ["sources"], ["images"],
                     ["random-sources", "--count", "0"], ["random-images", "--count", "0"]):
            run = self.run_suite(*args)
            self.assertEqual(run.returncode, 2, (args, run.stdout))

    def test_source_round_trip_catches_a_changed_word(self):
        src = os.path.join(self.folder, "t.asm")
        with open(src, "w") as f:
            f.write("\tORG\t0\n\tNOP\n\tMOVLW\t5\n\tEND\n")
        self.assertEqual(trips.source_trip(self.tools, src).status, "identical")
        bad = programs.Tools(_wrapper(self.folder, self.tools.vask_c5x, "vask", r"s/MOVLW\t5/MOVLW\t6/"),
                             self.tools.dis_c5x, self.tools.c5x_vask)
        result = trips.source_trip(bad, src)
        self.assertEqual(result.status, "failed")
        self.assertIn("address 16'0001: 0C05 from the source, 0C06 from the round trip",
                      result.first_failure().text)

    def test_tris_7_without_port_c_comes_back(self):
        words = [0x007, 0xC05]                      # TRIS 7, MOVLW 5
        self.assertEqual(trips.image_trip(self.tools, words, True, True, False).status, "identical")
        result = trips.image_trip(self.tools, words, True, True, False, processor=54)
        self.assertEqual(result.status, "identical")

    def test_a_line_the_translators_do_not_know_excuses_no_other_word(self):
        bad = programs.Tools(_wrapper(self.folder, self.tools.vask_c5x, "vask", r"s/MOVLW\t5/MOVLW\t6/"),
                             self.tools.dis_c5x, self.tools.c5x_vask)
        for first in ("#define\tXX\t1", "ZERO\tEQU\t2", "XX\t=\t1"):
            result = trips.source_trip(bad, self._source("%s\n\tORG\t0\n\tNOP\n\tMOVLW\t5\n\tEND\n" % first))
            self.assertEqual(result.status, "failed", first)
        # with nothing planted, the line of #define is reported, and the words are the same
        src = self._source("#define\tXX\t1\n\tORG\t0\n\tNOP\n\tMOVLW\t5\n\tEND\n")
        self.assertEqual(trips.source_trip(self.tools, src).status, "identical")
        result = trips.source_trip(bad, src)
        self.assertIn("address 16'0001: 0C05 from the source, 0C06 from the round trip",
                      result.first_failure().text)

    def _source(self, text):
        src = os.path.join(self.folder, "s.asm")
        with open(src, "w") as f:
            f.write(text)
        return src

    def test_allow_known_fails_a_source_that_compares_nothing(self):
        src = os.path.join(self.folder, "empty.asm")
        with open(src, "w") as f:
            f.write("K\tEQU\t5\n\tEND\n")
        self.assertEqual(self.run_suite("--allow-known", "sources", src).returncode, 1)

    def test_the_user_check_fails_on_a_known_difference(self):
        src = self._source("\tORG\t0\n\tNOP\n\tMOVLW\t5\n\tEND\n")
        # a check mark planted behind NOP: known, and mended, but still a difference
        marked = _wrapper(self.folder, self.tools.vask_c5x, "vask", r"s/^\tNOP/&\t*** CHECK IT ***/")
        run = subprocess.run([sys.executable, os.path.join(HERE, "run_suite.py"), "--vask-c5x",
                              marked, "--dis-c5x", self.tools.dis_c5x, "--c5x-vask",
                              self.tools.c5x_vask, "check", src],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.assertEqual(run.returncode, 1, run.stdout)
        self.assertIn(b"known to differ", run.stdout)

    def test_image_round_trip_catches_a_lost_word(self):
        words = [0xC05, 0x000, 0x026]               # MOVLW 5, NOP, MOVWF PORTB
        self.assertEqual(trips.image_trip(self.tools, words, True, True, True).status, "identical")
        bad = programs.Tools(_wrapper(self.folder, self.tools.vask_c5x, "vask", r"/^\tNOP/d"),
                             self.tools.dis_c5x, self.tools.c5x_vask)
        result = trips.image_trip(bad, words, True, True, True)
        self.assertEqual(result.status, "failed")
        self.assertIn("address 16'0001: 0000 in the image, 0026 from the round trip",
                      result.first_failure().text)

    def test_relocatable_trip_catches_a_moved_register(self):
        # SPARE is in no instruction word: only gplink's map shows where it is
        program = os.path.join(self.folder, "reloc")
        os.mkdir(program)
        with open(os.path.join(program, "mp.asm"), "w") as f:
            f.write("; part 16f57\n\tlist\tp=16f57\n#include <p16f57.inc>\nVARS\tudata\ncount\tres\t2\n"
                    "spare\tres\t1\nRST\tcode\t0\n\tmovf\tcount,w\n\tgoto\t$\n\tend\n")
        script = os.path.join(HERE, "reloc_test.py")

        def run(vask_c5x):
            return subprocess.run([sys.executable, script, "gpasm", "gplink", vask_c5x, self.tools.c5x_vask, program],
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, universal_newlines=True)
        self.assertEqual(run(self.tools.vask_c5x).returncode, 0)
        bad = run(_wrapper(self.folder, self.tools.vask_c5x, "vask", r"s/RES\t2/RES\t3/"))
        self.assertEqual(bad.returncode, 1, bad.stdout)
        self.assertIn("1 symbols moved, first SPARE: data 0x12 -> data 0x13", bad.stdout)


if __name__ == "__main__":
    if len(sys.argv) == 4:
        TOOLS = programs.Tools(*[os.path.abspath(p) for p in sys.argv[1:]])
        del sys.argv[1:]
    unittest.main()
