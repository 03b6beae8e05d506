# The pseudo-language, for tests only: every message's letters accented and the message a third
# longer, in brackets, so that an English word on the screen, a caption that would not fit and a
# sentence joined from pieces all show. Placeholders (%1$d) and access keys (&) keep their places.
# msgfilter runs it on each message, whose lines it reads.
{
    line = $0
    gsub(/a/, "á", line); gsub(/e/, "é", line); gsub(/i/, "í", line); gsub(/o/, "ö", line); gsub(/u/, "ü", line)
    gsub(/A/, "Á", line); gsub(/E/, "É", line); gsub(/O/, "Ö", line); gsub(/U/, "Ü", line)
    for (i = 0; i < length($0) / 3; ++i)
        line = line "~"
    text = NR == 1 ? line : text "\n" line
}
END { printf "[%s]", text }
