#pragma once

#include "core/WordBlock.h"
#include "generation/FilterInputs.h"
#include "generation/PassingRows.h"

#include <QString>

// The verdict a run gives one word under these inputs: the test the run calls on a drawn word,
// on its UTF-8 as the query's result holds it.
inline word_filter::Verdict runVerdict(const QString& word, const words::LetterPosition& position,
                                       const word_filter::Inputs& inputs) {
    const words::WordBlock none;
    PassingRows rows(none, position);
    rows.update(inputs);
    return rows.verdict(word.toStdString());
}
