// The functions that bridge.cpp imports. They only hand over to web/platform/bridge.js, because
// the toolchain's optimizer, which this file goes through, does not understand modern JavaScript.
mergeInto(LibraryManager.library, {
  js_push_number: function (number) {
    Module['bridge'].push(number);
  },
  js_push_text: function (data, size) {
    Module['bridge'].pushText(HEAPU8.subarray(data, data + size));
  },
  js_push_bytes: function (data, size) {
    Module['bridge'].push(HEAPU8.subarray(data, data + size));
  },
  js_push_floats: function (data, count) {
    Module['bridge'].push(HEAPF32.subarray(data / 4, data / 4 + count));
  },
  js_invoke: function (method) {
    return Module['bridge'].invokeAt(method, UTF8ToString);
  },
  js_result_size: function (index) {
    var result = Module['bridge'].results[index];
    return typeof result === 'number' ? -1 : result.length;
  },
  js_result_number: function (index) {
    return Module['bridge'].results[index];
  },
  js_result_copy: function (index, destination) {
    HEAPU8.set(Module['bridge'].results[index], destination);
  },
  js_leave_main: function () {
    // Unwinding runs no destructor but does pop the stack, so each frame starts where it was now.
    var stackTop = stackSave();
    Module['frame'] = function (seconds) {
      stackRestore(stackTop);
      return Module['_tarovin_frame'](seconds);
    };
    throw 'unwind';
  },
});
