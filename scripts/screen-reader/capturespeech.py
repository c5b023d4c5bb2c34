# A speech server for Orca that writes each utterance, with the time and a
# mark, to the file named by QUORBEL_SPEECH_LOG instead of speaking it. The
# mark tells how the utterance was to be spoken: "I" cutting off what was
# being said, "Q" after it, "C" a character.
import os
import time

from orca import speechserver

_LOG = os.environ["QUORBEL_SPEECH_LOG"]


def _write(text, mark):
    if text:
        with open(_LOG, "a", encoding="utf-8") as log:
            log.write("%.3f %s %s\n" % (time.time(), mark, " ".join(str(text).split())))


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "Speech log"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        pass

    def getInfo(self):
        return ["Speech log", "log"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        _write(text, "I" if interrupt else "Q")

    def speakCharacter(self, character, acss=None):
        _write(character, "C")

    def speakKeyEvent(self, event, acss=None):
        pass

    def sayAll(self, utteranceIterator, progressCallback):
        for context, _ in utteranceIterator:
            _write(context.utterance, "Q")

    def increaseSpeechRate(self, step=5):
        pass

    def decreaseSpeechRate(self, step=5):
        pass

    def increaseSpeechPitch(self, step=0.5):
        pass

    def decreaseSpeechPitch(self, step=0.5):
        pass

    def updateCapitalizationStyle(self):
        pass

    def updatePunctuationLevel(self):
        pass

    def stop(self):
        pass

    def shutdown(self):
        pass

    def reset(self, text=None, acss=None):
        pass
