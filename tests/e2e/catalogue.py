"""The program's own translations, read from its catalogues, so a test can say what a screen must
show in another language without spelling the translation out again."""
import os
import xml.etree.ElementTree as ElementTree

FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")


class Catalogue:
    def __init__(self, language):
        self.language = language
        self.texts = {}
        root = ElementTree.parse(os.path.join(FOLDER, "gallowsby_%s.ts" % language)).getroot()
        for context in root.iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                self.texts[(name, message.findtext("source"))] = message.findtext("translation")

    def tr(self, context, text):
        """The translation of text as the program shows it; a missing one fails the test."""
        translated = self.texts.get((context, text))
        assert translated, "no %s translation of %r in %s" % (self.language, text, context)
        return translated

    def __call__(self, context, text):
        return self.tr(context, text)


def english(_context, text):
    return text
