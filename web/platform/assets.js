// The files of the asset build, which lie in assets/ beside the player.

const ROOT = new URL('../assets/', import.meta.url);

export function assetAddress(path) {
  return new URL(path.split('/').map(encodeURIComponent).join('/'), ROOT);
}

/** The bytes of an asset. Fails on an error status and, if `seconds` are given, after that long. */
export async function fetchAsset(path, seconds) {
  const signal = seconds && AbortSignal.timeout(seconds * 1000);
  // Starting a fetch costs a phone milliseconds, and the frame that asks for one goes first.
  await new Promise((resolve) => setTimeout(resolve));
  const response = await fetch(assetAddress(path), { signal });
  if (!response.ok) throw new Error(`${path}: status ${response.status}`);
  return response.arrayBuffer();
}
