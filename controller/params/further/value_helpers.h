#pragma once

// Spare: nothing in the plug-in calls these, and the shipped plug-in does not link them.
// Conversions between normalized values, note steps and integer counts that
// the library offers beside its parameter classes.

namespace KVT {

// Cycles per whole note of the note step a value stands for (counted from the
// slow end when reversed); -1.0 for values outside 0..1.
double getFractionForControl(double value, bool reversed);

// The index 0..count-1 of a value split into count equal parts; 0 for an
// empty count.
int paramContToLong(float value, int count);
// The middle of part i of count equal parts; 0 for an empty count.
float paramLongToCont(int index, int count);

// As paramContToLong, for long counts.
long float2long(float value, long count);
// As paramLongToCont, for long counts.
float long2float(long index, long count);

// Reverses the order of four bytes in place.
void mySwapBytes(void* fourBytes);

}  // namespace KVT
