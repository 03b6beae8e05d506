# A silent speech server for Orca: it takes the place of the speech-dispatcher client, so no
# speech server or audio device is needed, and writes each utterance as one line to the file
# named by KORVELLE_SPEECH_LOG, flushed at once, for a test to read while Orca runs.
import html
import os
import re


class SSIPCommunicationError(Exception):
    pass


class SSIPCommandError(Exception):
    pass


class _Constants:
    def __getattr__(self, name):
        return name


PunctuationMode = CallbackType = Priority = DataMode = Scope = _Constants()

_log = open(os.environ["KORVELLE_SPEECH_LOG"], "a", buffering=1, encoding="utf-8")


class SSIPClient:
    def __init__(self, *args, **kwargs):
        pass

    def speak(self, text, callback=None, event_types=None):
        # Orca sends SSML: the words are what is left between the tags, its entities decoded.
        words = html.unescape(" ".join(re.sub(r"<[^>]*>", " ", text).split()))
        if words:
            _log.write(words + "\n")

    def list_output_modules(self):
        return ("silent",)

    def list_synthesis_voices(self):
        return ()

    def __getattr__(self, name):
        return lambda *args, **kwargs: None
