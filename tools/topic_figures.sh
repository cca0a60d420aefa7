#!/bin/sh
# How far a quiz host can trust --topic: precision over the common words filed under each judged
# topic (data/topic-judgements/TOPIC.tsv, word TAB yes/no, judged by hand) and recall over the
# everyday animals and foods of data/topic-recall.tsv. A word under a topic that no judgement
# names is listed, to be judged before the figure is quoted. The criteria: README.md in
# data/topic-judgements.
#
# Usage: tools/topic_figures.sh TAMBREL_WORDS DATABASE
set -eu
program=$1
database=$2
data=$(dirname "$0")/../data

filed() {  # every common word under topic $1, one a line
    count=$("$program" --database "$database" --common --topic "$1" --available | sed -n 's/^words: //p')
    [ "$count" -gt 0 ] || return 0
    "$program" --database "$database" --common --topic "$1" --unique -n "$count"
}

echo "topic	yes	filed	precision	unjudged"
# noun.body is body without WordNet's verbs of the body (wear, dress, relax), judged in body.tsv.
for topic in animal food plant person noun.body body; do
    judged=$data/topic-judgements/${topic#noun.}.tsv
    filed "$topic" | awk -F'\t' -v topic="$topic" '
        NR == FNR { verdict[$1] = $2; next }
        { ++filed; if (verdict[$1] == "yes") ++yes; else if (verdict[$1] != "no") unjudged = unjudged " " $1 }
        END { printf "%s\t%d\t%d\t%.1f %%\t%s\n", topic, yes, filed, filed ? 100 * yes / filed : 0, unjudged }
    ' "$judged" -
done

echo "topic	found	listed	recall	missed"
for topic in animal food; do
    "$program" --database "$database" --topic "$topic" --unique \
        -n "$("$program" --database "$database" --topic "$topic" --available | sed -n 's/^words: //p')" |
        awk -F'\t' -v topic="$topic" '
            NR == FNR { filed[$1] = 1; next }
            /^#/ || $2 != topic { next }
            { ++listed; if ($1 in filed) ++found; else missed = missed " " $1 }
            END { printf "%s\t%d\t%d\t%.1f %%\t%s\n", topic, found, listed, 100 * found / listed, missed }
        ' - "$data/topic-recall.tsv"
done
