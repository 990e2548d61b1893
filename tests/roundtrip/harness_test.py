"""Tests of the round-trip harness itself: the gpasm adaptations, the
recognition of known differences, and that a changed translation is caught.

  python3 harness_test.py [VASK_C5X DIS_C5X C5X_VASK]

Without the three programs the tests that run them are skipped."""

import os
import stat
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import assembler  # noqa: E402
import known      # noqa: E402
import programs   # noqa: E402
import trips      # noqa: E402

TOOLS = None


class AdaptationTest(unittest.TestCase):
    def test_lines_for_gpasm(self):
        cases = [  # (line as written, line as gpasm gets it)
            ("\tDATA\t\"Hi\"\t; text", "\tDATA\t'H','i'\t; text"),
            ("T\tDATA\t\"a\"\"b'\"", "T\tDATA\t'a','\\\"','b','\\''"),
            ("\tDATA\t1,\"y\", 'z'", "\tDATA\t1,'y', 'z'"),
            ("\tMOVLW\t''''+1", "\tMOVLW\t'\\''+1"),
            ("\tMOVLW\t\"\"\"\"", "\tMOVLW\t'\\\"'"),
            ("\tMOVLW\t'\"'\t; '\"' stays in the comment", "\tMOVLW\t'\\\"'\t; '\"' stays in the comment"),
            ("\tMOVLW\tA'\"'", "\tMOVLW\t'\\\"'"),
            ("\tMOVLW\tA'\\'", "\tMOVLW\tA'\\'"),
            ("\tMOVLW\t';'\t; c", "\tMOVLW\t';'\t; c"),
            ("\tDATA\tQ'35',';','\"'\t; c", "\tDATA\tQ'35',';','\\\"'\t; c"),
        ]
        for line, expected in cases:
            self.assertEqual(assembler.adapt_lines([line]), [expected], line)

    def test_register_reservations_become_equ(self):
        lines = ["\tEND", "", "\tORG\t0x8", "V_08", "\tRES\t1", "V_09", "\tRES\t1",
                 "\tORG\t0xC", "V_0C", "\tRES\t1", "", "\tORG\t0x230", "A_0230"]
        self.assertEqual(assembler.registers_as_equ(lines),
                         ["\tEND", "", "", "V_08\tEQU\t0x8", "", "V_09\tEQU\t0x9", "",
                          "", "V_0C\tEQU\t0xC", "", "", "\tORG\t0x230", "A_0230"])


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
        ]
        for line, kind in cases:
            self.assertEqual(known.classify_source_line(line), kind, line)

    def test_symbols_named_like_mnemonics(self):
        lines = ["ZERO\tEQU\t2", "B\tNOP", "\tLIST\tP=16C57", "ORG 0", "END", "LOOP\tNOP"]
        self.assertEqual(known.names_like_mnemonics(lines), ["ZERO\tEQU\t2", "B\tNOP"])
        self.assertEqual(known.labels_on_org(["HERE\tORG\t0x10", "\tORG\t0", "L:  org 5"]),
                         ["HERE", "L"])

    def test_translated_lines_mended(self):
        cases = [  # (line of VASK_C5X output, kind, line as mended)
            ("\tDECFSZ\tCNT,F *** CHECK IT ***\t; c", "check-mark", "\tDECFSZ\tCNT,F\t; c"),
            ("MAC *** CHECK IT *** A\tMACRO\tB", "macro-parameters", "MAC\tMACRO\tA,B"),
            ("\tMOVLW\t25", None, "\tMOVLW\t25"),
        ]
        for line, kind, mended in cases:
            self.assertEqual(known.repair_translated_line(line), (kind, mended), line)


def _wrapper(folder, real, name, sed):
    """A program that runs the real one and then changes its output file."""
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write("#!/bin/sh\n\"%s\" \"$@\"\nstatus=$?\nfor f in *; do case \"$f\" in %s) "
                "sed -i '%s' \"$f\";; esac; done\nexit $status\n" % (real, "|".join(
                    ["MP.ASM", "Q.ASM", "mp.asm", "q.asm"]), sed))
    os.chmod(path, os.stat(path).st_mode | stat.S_IEXEC)
    return path


@unittest.skipUnless(TOOLS or len(sys.argv) == 4, "the three programs are not given")
class DetectionTest(unittest.TestCase):
    """A translation that loses one word's worth of meaning must fail the round trip."""

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="c5x_harness_")
        self.tools = TOOLS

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

    def test_image_round_trip_catches_a_lost_word(self):
        words = [0xC05, 0x000, 0x026]               # MOVLW 5, NOP, MOVWF PORTB
        self.assertEqual(trips.image_trip(self.tools, words, True, True, True).status, "identical")
        bad = programs.Tools(_wrapper(self.folder, self.tools.vask_c5x, "vask", r"/^\tNOP/d"),
                             self.tools.dis_c5x, self.tools.c5x_vask)
        result = trips.image_trip(bad, words, True, True, True)
        self.assertEqual(result.status, "failed")
        self.assertIn("address 16'0001: 0000 in the image, 0026 from the round trip",
                      result.first_failure().text)


if __name__ == "__main__":
    if len(sys.argv) == 4:
        TOOLS = programs.Tools(*[os.path.abspath(p) for p in sys.argv[1:]])
        del sys.argv[1:]
    unittest.main()
